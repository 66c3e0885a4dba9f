/*
 * Registers the readers of the book's scenes in a single call: general screens first, then covers,
 * story pages and extras. The reader names are aliases declared beside their page classes, as at
 * the end of greyfallow_p83.h, so the page headers have to be included here rather than
 * forward-declared. Views are not listed, because pages register the readers of the views they use
 * in their own constructors, as greyfallow_p83 does.
 */
#include "Core/ScenesDeclarations.h"

#include "Core/QOREndOfVolume.h"
#include "Core/QORNotFoundPage.h"
#include "Core/QORiPhoneNotFound.h"
#include "Online/QORParentalControl.h"
#include "Online/QORRemoteAdPage.h"
#include "Online/QORSpam.h"
#include "Online/QORSpinner.h"
#include "Pages/cover/cover_p1.h"
#include "Pages/cover/cover_p2.h"
#include "Pages/cover/cover_p3.h"
#include "Pages/extras/ScratchExtras.h"
#include "Pages/extras/extras_p1.h"
#include "Pages/extras/extras_p10.h"
#include "Pages/extras/extras_p11.h"
#include "Pages/extras/extras_p12.h"
#include "Pages/extras/extras_p14.h"
#include "Pages/extras/extras_p15.h"
#include "Pages/extras/extras_p4.h"
#include "Pages/extras/extras_p5.h"
#include "Pages/extras/extras_p6.h"
#include "Pages/extras/extras_p9.h"
#include "Pages/story/greyfallow_p1.h"
#include "Pages/story/greyfallow_p10.h"
#include "Pages/story/greyfallow_p11.h"
#include "Pages/story/greyfallow_p12.h"
#include "Pages/story/greyfallow_p13.h"
#include "Pages/story/greyfallow_p14.h"
#include "Pages/story/greyfallow_p15.h"
#include "Pages/story/greyfallow_p16.h"
#include "Pages/story/greyfallow_p17.h"
#include "Pages/story/greyfallow_p18.h"
#include "Pages/story/greyfallow_p19.h"
#include "Pages/story/greyfallow_p1_iphone.h"
#include "Pages/story/greyfallow_p2.h"
#include "Pages/story/greyfallow_p20.h"
#include "Pages/story/greyfallow_p21.h"
#include "Pages/story/greyfallow_p22.h"
#include "Pages/story/greyfallow_p23.h"
#include "Pages/story/greyfallow_p24.h"
#include "Pages/story/greyfallow_p25.h"
#include "Pages/story/greyfallow_p26.h"
#include "Pages/story/greyfallow_p27.h"
#include "Pages/story/greyfallow_p28.h"
#include "Pages/story/greyfallow_p29.h"
#include "Pages/story/greyfallow_p2_iphone.h"
#include "Pages/story/greyfallow_p3.h"
#include "Pages/story/greyfallow_p30.h"
#include "Pages/story/greyfallow_p31.h"
#include "Pages/story/greyfallow_p32.h"
#include "Pages/story/greyfallow_p33.h"
#include "Pages/story/greyfallow_p34.h"
#include "Pages/story/greyfallow_p35.h"
#include "Pages/story/greyfallow_p36.h"
#include "Pages/story/greyfallow_p37.h"
#include "Pages/story/greyfallow_p37_iphone.h"
#include "Pages/story/greyfallow_p38.h"
#include "Pages/story/greyfallow_p39.h"
#include "Pages/story/greyfallow_p4.h"
#include "Pages/story/greyfallow_p40.h"
#include "Pages/story/greyfallow_p41.h"
#include "Pages/story/greyfallow_p42.h"
#include "Pages/story/greyfallow_p43.h"
#include "Pages/story/greyfallow_p44.h"
#include "Pages/story/greyfallow_p45.h"
#include "Pages/story/greyfallow_p46.h"
#include "Pages/story/greyfallow_p47.h"
#include "Pages/story/greyfallow_p48.h"
#include "Pages/story/greyfallow_p49.h"
#include "Pages/story/greyfallow_p5.h"
#include "Pages/story/greyfallow_p50.h"
#include "Pages/story/greyfallow_p51.h"
#include "Pages/story/greyfallow_p52.h"
#include "Pages/story/greyfallow_p53.h"
#include "Pages/story/greyfallow_p54.h"
#include "Pages/story/greyfallow_p55.h"
#include "Pages/story/greyfallow_p56.h"
#include "Pages/story/greyfallow_p57.h"
#include "Pages/story/greyfallow_p58.h"
#include "Pages/story/greyfallow_p59.h"
#include "Pages/story/greyfallow_p6.h"
#include "Pages/story/greyfallow_p60.h"
#include "Pages/story/greyfallow_p61.h"
#include "Pages/story/greyfallow_p62.h"
#include "Pages/story/greyfallow_p63.h"
#include "Pages/story/greyfallow_p64.h"
#include "Pages/story/greyfallow_p65.h"
#include "Pages/story/greyfallow_p66.h"
#include "Pages/story/greyfallow_p67.h"
#include "Pages/story/greyfallow_p68.h"
#include "Pages/story/greyfallow_p69.h"
#include "Pages/story/greyfallow_p7.h"
#include "Pages/story/greyfallow_p70.h"
#include "Pages/story/greyfallow_p71.h"
#include "Pages/story/greyfallow_p72.h"
#include "Pages/story/greyfallow_p72_iphone.h"
#include "Pages/story/greyfallow_p73.h"
#include "Pages/story/greyfallow_p74.h"
#include "Pages/story/greyfallow_p75.h"
#include "Pages/story/greyfallow_p76.h"
#include "Pages/story/greyfallow_p77.h"
#include "Pages/story/greyfallow_p78.h"
#include "Pages/story/greyfallow_p79.h"
#include "Pages/story/greyfallow_p8.h"
#include "Pages/story/greyfallow_p80.h"
#include "Pages/story/greyfallow_p81.h"
#include "Pages/story/greyfallow_p82.h"
#include "Pages/story/greyfallow_p83.h"
#include "Pages/story/greyfallow_p84.h"
#include "Pages/story/greyfallow_p85.h"
#include "Pages/story/greyfallow_p86.h"
#include "Pages/story/greyfallow_p87.h"
#include "Pages/story/greyfallow_p88.h"
#include "Pages/story/greyfallow_p89.h"
#include "Pages/story/greyfallow_p9.h"
#include "Pages/story/greyfallow_p9_iphone.h"
#include "Physics/QORDragPage.h"
#include "Widgets/QORSketchbook.h"

// A new page needs both its header above and a row here; an include alone registers nothing. The
// includes are sorted by path, which puts p10 before p2, while the rows follow page numbers, with
// each _iphone variant directly after the page it belongs to. Some extras, such as extras_p2 and
// extras_p13, have a row but no include of the same name: their readers come in through another of
// the headers, so removing an include that looks unneeded can break this list.
void ScenesDeclarations::loadInstances() {
    // One row a reader, in the book's order.
    // clang-format off
    registerReaders<
        QORNotFoundPageReader,
        QOREndOfVolumeReader,
        QORiPhoneNotFoundReader,
        QORSpamReader,
        QORDragPageReader,
        QORSketchbookReader,
        QORParentalControlReader,
        QORRemoteAdPageReader,
        QORSpinnerReader,
        cover_p1Reader,
        cover_p2Reader,
        cover_p3Reader,
        greyfallow_p1Reader,
        greyfallow_p1_iphoneReader,
        greyfallow_p2Reader,
        greyfallow_p2_iphoneReader,
        greyfallow_p3Reader,
        greyfallow_p4Reader,
        greyfallow_p5Reader,
        greyfallow_p6Reader,
        greyfallow_p7Reader,
        greyfallow_p8Reader,
        greyfallow_p9Reader,
        greyfallow_p9_iphoneReader,
        greyfallow_p10Reader,
        greyfallow_p11Reader,
        greyfallow_p12Reader,
        greyfallow_p13Reader,
        greyfallow_p14Reader,
        greyfallow_p15Reader,
        greyfallow_p16Reader,
        greyfallow_p17Reader,
        greyfallow_p18Reader,
        greyfallow_p19Reader,
        greyfallow_p20Reader,
        greyfallow_p21Reader,
        greyfallow_p22Reader,
        greyfallow_p23Reader,
        greyfallow_p24Reader,
        greyfallow_p25Reader,
        greyfallow_p26Reader,
        greyfallow_p27Reader,
        greyfallow_p28Reader,
        greyfallow_p29Reader,
        greyfallow_p30Reader,
        greyfallow_p31Reader,
        greyfallow_p32Reader,
        greyfallow_p33Reader,
        greyfallow_p34Reader,
        greyfallow_p35Reader,
        greyfallow_p36Reader,
        greyfallow_p37Reader,
        greyfallow_p37_iphoneReader,
        greyfallow_p38Reader,
        greyfallow_p39Reader,
        greyfallow_p40Reader,
        greyfallow_p41Reader,
        greyfallow_p42Reader,
        greyfallow_p43Reader,
        greyfallow_p44Reader,
        greyfallow_p45Reader,
        greyfallow_p46Reader,
        greyfallow_p47Reader,
        greyfallow_p48Reader,
        greyfallow_p49Reader,
        greyfallow_p50Reader,
        greyfallow_p51Reader,
        greyfallow_p52Reader,
        greyfallow_p53Reader,
        greyfallow_p54Reader,
        greyfallow_p55Reader,
        greyfallow_p56Reader,
        greyfallow_p57Reader,
        greyfallow_p58Reader,
        greyfallow_p59Reader,
        greyfallow_p60Reader,
        greyfallow_p61Reader,
        greyfallow_p62Reader,
        greyfallow_p63Reader,
        greyfallow_p64Reader,
        greyfallow_p65Reader,
        greyfallow_p66Reader,
        greyfallow_p67Reader,
        greyfallow_p68Reader,
        greyfallow_p69Reader,
        greyfallow_p70Reader,
        greyfallow_p71Reader,
        greyfallow_p72Reader,
        greyfallow_p72_iphoneReader,
        greyfallow_p73Reader,
        greyfallow_p74Reader,
        greyfallow_p75Reader,
        greyfallow_p76Reader,
        greyfallow_p77Reader,
        greyfallow_p78Reader,
        greyfallow_p79Reader,
        greyfallow_p80Reader,
        greyfallow_p81Reader,
        greyfallow_p82Reader,
        greyfallow_p83Reader,
        greyfallow_p84Reader,
        greyfallow_p85Reader,
        greyfallow_p86Reader,
        greyfallow_p87Reader,
        greyfallow_p88Reader,
        greyfallow_p89Reader,
        extras_p1Reader,
        extras_p2Reader,
        extras_p3Reader,
        extras_p4Reader,
        extras_p5Reader,
        extras_p6Reader,
        extras_p7Reader,
        extras_p8Reader,
        extras_p9Reader,
        extras_p10Reader,
        extras_p11Reader,
        extras_p12Reader,
        extras_p13Reader,
        extras_p14Reader,
        extras_p15Reader,
        extras_p16Reader
    >();
    // clang-format on
}
