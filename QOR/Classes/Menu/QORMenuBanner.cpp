// The banner, sharing and contact wait for the online services.

#include "Menu/QORMenu.h"

void QORMenu::loadBannerImages() {}
void QORMenu::changeBannerImage() {}
void QORMenu::onBannerChangeImageFinished() {}
void QORMenu::setBannerImageButtonTouch() {}
void QORMenu::setShareLabelTouch() {}
void QORMenu::setContactLabelTouch() {}
