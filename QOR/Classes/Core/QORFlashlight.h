#pragma once

/// The camera's torch.
class QORFlashlight {
public:
    static void switchFlash(bool on);
};
