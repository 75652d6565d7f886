#pragma once

namespace toolkit {

// Every call on a screen or control that can fail.
enum class Call { Build, Show, Hide, WriteCaption, WriteVisible, WriteForeColor, ReadValue };

} // namespace toolkit
