#pragma once

namespace engine {

/// A software GL driver draws on as many threads as there are processors, so the main thread, which hands it each
/// frame's work, waited now and then for a processor: one frame in a few thousand took four to ten times its usual
/// time. Leaves the main thread one of the processors this process may run on, unless the count is set already.
/// Call before the first GL context is made. Only a call that finds the count unset changes the environment, so make
/// the first before other threads read it. A driver on a graphics card reads no such setting. The programs this
/// process starts inherit it.
void leaveTheMainThreadAProcessor();

} // namespace engine
