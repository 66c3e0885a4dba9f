#pragma once

#include "Core/QORReader.h"
#include "Core/QORTextPage.h"

/// Closes a volume. The root's extension data names a shared text ("0": no text), and its first child is named after
/// the store link that a touch in the lower half opens.
class QOREndOfVolume : public QORTextPage {
public:
    bool init() override;
    void onEnter() override;

    /// A text page's, then the shared text that its data names.
    static void namePictures(std::string_view scenePath, const engine::NodeRecord& root,
                             std::vector<std::string>& pictures);

private:
    bool onTouchBegan(engine::Touch& touch);

    std::string storeLink;
};

using QOREndOfVolumeReader = QORReader<QOREndOfVolume>;
