// The About box opened by its command: its texts with the version read from the running
// program's own file, the links opened by the desktop, and the Close button.

#include <QDesktopServices>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include "app/about/aboutform.h"
#include "app/frame/mainform.h"
#include "app/widgets/linklabel.h"
#include "tests/app/windowtest.h"
#include "tests/support/maindatafixture.h"

namespace {

// Notes the addresses the desktop is asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher() { QDesktopServices::setUrlHandler("https", this, "Open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler("https"); }
    QStringList opened;

public slots:
    void Open(const QUrl& url) { opened << url.toString(); }
};

TEST(AboutBox, ShowsTheProgramsVersionAndOpensItsLinks) {
    ScopedMainData data(kOneCountryPlan);
    TfrmMain window;
    ASSERT_TRUE(window.bbAbout->isEnabled());
    UrlCatcher urls;
    QStringList texts;
    bool closed = false;
    WhenModal([&](QWidget* modal) {
        auto* about = qobject_cast<TfrmAbout*>(modal);
        ASSERT_NE(about, nullptr);
        for (QLabel* label : {about->lblVersion, about->lblDirectory, about->lblCopyRight, about->lblTranslator})
            texts << label->text();
        texts << about->btnClose->text() << about->windowTitle();
        EXPECT_EQ(about->size(), QSize(301, 222));
        QTest::mouseClick(about->NxLinkLabel1, Qt::LeftButton);
        QTest::mouseClick(about->NxLinkLabel2, Qt::LeftButton);
        about->btnClose->click();
        closed = true;
    });
    window.bbAbout->trigger();
    EXPECT_TRUE(closed);
    EXPECT_EQ(texts, (QStringList{"version " TDX_VERSION_TEXT ".0", "Universal Phone Directory",
                                  "Copyright © 2007 Tarvelingdex", " ", "Close", "About Tarvelingdex 2007"}));
    EXPECT_EQ(urls.opened, (QStringList{TfrmAbout::kWebAddress, TfrmAbout::kSupportAddress}));
}

}  // namespace

#include "aboutform_test.moc"
