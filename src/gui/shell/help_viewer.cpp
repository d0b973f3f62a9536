/*
 * Builds the help window: a browser above Contents, Back and Forward buttons, whose page changes
 * and picture or style sheet loads all go through HelpPages. Back and Forward follow the browser's
 * history. For any language but English, a note that the page is in English is shown or hidden on
 * every page change. Contents opens the home page, or a short message when no file for it exists.
 */
#include "gui/shell/help_viewer.h"

#include "core/ui/prompter.h"
#include "gui/shell/application_identity.h"
#include "gui/shell/language.h"
#include "gui/shell/resources.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace velorim::gui {

namespace {

// Every way to a page (a link, Back and Forward, the Contents button, a page asked
// for by address) leads to the language's own page where it has one, and a page's
// picture or style sheet it has not got comes from English.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(const HelpPages& pages, QWidget* parent) : QTextBrowser(parent), m_pages(pages) {}

    QVariant loadResource(int type, const QUrl& name) override {
        // References are resolved against the page on show before HelpPages checks them, so
        // relative paths work from either folder. Other kinds of resource load unchanged.
        if (type == QTextDocument::ImageResource || type == QTextDocument::StyleSheetResource)
            return QTextBrowser::loadResource(type, m_pages.resource(source(), source().resolved(name)));
        return QTextBrowser::loadResource(type, name);
    }

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
        // The name is resolved against the current page first, so a relative link from a language
        // page is matched by its full address.
        QTextBrowser::doSetSource(m_pages.page(source().resolved(name)), type);
    }

private:
    const HelpPages m_pages;
};

QToolButton* toolButton(const char* name, const QString& text, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

HelpViewer::HelpViewer(const QUrl& home, QWidget* parent) : HelpViewer(home, windowLanguage(), parent) {}

HelpViewer::HelpViewer(const QUrl& home, const QString& language, QWidget* parent)
    : QWidget(parent, Qt::Window), m_home(home), m_pages(home, language),
      m_browser(new HelpBrowser(m_pages, this)),
      m_contents(toolButton("helpContents", tr("&Contents"), this)),
      m_back(toolButton("helpBack", tr("&Back"), this)),
      m_forward(toolButton("helpForward", tr("&Forward"), this)) {
    loadResources();
    setObjectName(QStringLiteral("HelpViewer"));
    //: %1 is the program's name.
    setWindowTitle(tr("%1 Help").arg(applicationTitle()));
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setAccessibleName(tr("Help page"));
    // Links with other schemes, such as web pages, open in the system's browser rather than in
    // this window.
    m_browser->setOpenExternalLinks(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_contents);
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch();
    // English has no language folder, so no note is built and m_languageNote stays null, which
    // updateLanguageNote checks.
    if (!m_pages.folder().isEmpty()) {
        m_languageNote = new QLabel(tr("This page is in English for now."), this);
        m_languageNote->setObjectName(QStringLiteral("helpLanguageNote"));
        m_languageNote->hide();
        buttons->addWidget(m_languageNote);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);

    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_contents, &QToolButton::clicked, this, &HelpViewer::showContents);
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpViewer::updateLanguageNote);

    resize(720, 540);
    showContents();
}

void HelpViewer::showContents() {
    // This checks the page the home address would lead to, language or English. setSource is still
    // given m_home, and doSetSource does the redirect.
    if (helpFileExists(m_pages.page(m_home))) {
        m_browser->setSource(m_home);
        return;
    }
    m_browser->setHtml(tr("<h2>Help</h2><p>The help pages are missing from this copy of "
                          "Velorim.</p>"));
    // An empty address is no English page, so the note is hidden.
    updateLanguageNote(QUrl());
}

void HelpViewer::updateLanguageNote(const QUrl& page) {
    if (m_languageNote)
        m_languageNote->setVisible(m_pages.isEnglishStandIn(page));
}

} // namespace velorim::gui
