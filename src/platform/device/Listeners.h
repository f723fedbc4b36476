#pragma once
// The older name of the platform's one signal type, kept for code written against it.
#include "platform/loop/Signal.h"

namespace platform {

template <typename... Args>
using Listeners = Signal<Args...>;

}  // namespace platform
