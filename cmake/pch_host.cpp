// The host of a precompiled header: a target that compiles nothing of its own.
