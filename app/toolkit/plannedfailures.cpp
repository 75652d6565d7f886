/*
 * Keeps one process-wide list of planned failures, which failNextCall fills and takePlannedFailure
 * searches and uses up.
 */
#include "app/toolkit/plannedfailures.h"

#include <algorithm>
#include <vector>

namespace toolkit {

namespace {

struct PlannedFailure
{
    Call call;
    QString objectName;
};

std::vector<PlannedFailure> &plannedFailures()
{
    static std::vector<PlannedFailure> planned;
    return planned;
}

} // namespace

void failNextCall(Call call, const QString &objectName)
{
    plannedFailures().push_back({call, objectName});
}

void clearPlannedFailures()
{
    plannedFailures().clear();
}

bool takePlannedFailure(Call call, const QString &objectName)
{
    auto &planned = plannedFailures();
    // Both call and name must match. The same failure planned twice makes two entries, so two
    // matching calls return true, one entry going each time.
    const auto found = std::find_if(planned.begin(), planned.end(), [&](const PlannedFailure &p) {
        return p.call == call && p.objectName == objectName;
    });
    if (found == planned.end())
        return false;
    planned.erase(found);
    return true;
}

} // namespace toolkit
