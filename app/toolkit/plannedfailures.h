#pragma once

// Qt's calls behind the checked calls cannot fail. Tests plan a failure of
// the next call of one kind on a named screen or control, and the checked
// call then fails instead of acting.

#include "app/toolkit/call.h"

#include <QString>

namespace toolkit {

void failNextCall(Call call, const QString &objectName);
void clearPlannedFailures();

// Whether a failure of this call was planned; a planned failure happens once.
bool takePlannedFailure(Call call, const QString &objectName);

} // namespace toolkit
