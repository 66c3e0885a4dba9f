#pragma once

/// The registry of page classes. The engine only declares it: the book that is built on the engine defines it.
class ScenesDeclarations {
public:
    /// Registers the reader of every page class with the scene loader.
    static void loadInstances();
};
