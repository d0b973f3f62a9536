#include "gui/shell/help_viewer.h"

#include "core/ui/prompter.h"
#include "gui/shell/application_identity.h"
#include "gui/shell/language.h"
#include "gui/shell/resources.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace velorim::gui {

namespace {

// The resource file behind a "qrc:" address.
QString resourcePath(const QUrl& url) {
    return url.scheme() == QLatin1StringView("qrc") ? u':' + url.path() : url.toLocalFile();
}

QToolButton* toolButton(const char* name, const QString& text, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

HelpViewer::HelpViewer(const QUrl& home, QWidget* parent)
    : QWidget(parent, Qt::Window), m_home(home), m_browser(new QTextBrowser(this)),
      m_contents(toolButton("helpContents", tr("&Contents"), this)),
      m_back(toolButton("helpBack", tr("&Back"), this)),
      m_forward(toolButton("helpForward", tr("&Forward"), this)) {
    loadResources();
    setObjectName(QStringLiteral("HelpViewer"));
    //: %1 is the program's name.
    setWindowTitle(tr("%1 Help").arg(applicationTitle()));
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setAccessibleName(tr("Help page"));
    m_browser->setOpenExternalLinks(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_contents);
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch();
    if (!windowLanguage().startsWith(QLatin1String(kSourceLanguage))) {
        auto* note = new QLabel(tr("The help pages are in English for now."), this);
        note->setObjectName(QStringLiteral("helpLanguageNote"));
        buttons->addWidget(note);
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

    resize(720, 540);
    showContents();
}

void HelpViewer::showContents() {
    if (QFile::exists(resourcePath(m_home))) {
        m_browser->setSource(m_home);
        return;
    }
    m_browser->setHtml(tr("<h2>Help</h2><p>The help pages are missing from this copy of "
                          "Velorim.</p>"));
}

} // namespace velorim::gui
