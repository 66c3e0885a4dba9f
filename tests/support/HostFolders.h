#pragma once

#include "device/Host.h"
#include "support/ObservedLines.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

/// A host that has nothing but an empty asset tree and an empty data folder.
class HostFolders : public testing::Test {
protected:
    HostFolders() {
        engine::host().assetRoot = assets.path();
        engine::host().dataFolder = data.path();
    }

    TemporaryFolder assets;
    TemporaryFolder data;
    ObservedLines lines;
};
