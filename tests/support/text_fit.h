/*
 * Reads a shown window and lists each text it cuts short or that no translator was asked for, one
 * line per problem. textProblems shares one problems list with a Walk and calls Walk::widget on
 * the window and on each control visible in it. widget checks the texts every control has, then
 * hands the control to the checker for its type. That checker works out the pixels the text needs
 * and the room it has and passes both to fits, and passes the text to translated, which measures
 * it against PseudoTranslator's bracketed output. overlaps and menu add the overlap and menu
 * checks, and TextFitCheck turns the two kinds of check on or off.
 */
#pragma once
// Reads a shown window as a user would and lists each text it cuts short: a
// label, button, group title, tab or column caption with less room than its
// text needs. With a pseudo language installed it also lists each text shown
// that no translator was asked for.

#include "render/text_breaks.h"
#include "support/pseudo_translator.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>

namespace velorim::test {

struct TextFitCheck {
    bool clipping = true;     // list texts with too little room
    bool translation = false; // list texts no translator was asked for
    // Removed from a text's untranslated rest before it is searched for words, so a file name
    // shown in a label is not reported as untranslated.
    QStringList data;         // shown texts that are the user's data (file names, ...)
};

namespace text_fit_detail {

// Builds a problem line such as `Window > name (QLabel) label width needs 80 px, has 60: "text"`.
// When the window has no object name, its class name is used instead.
inline QString describe(const QWidget* widget, const QString& what, const QString& text) {
    const QWidget* window = widget->window();
    return QStringLiteral("%1 > %2 (%3) %4: \"%5\"")
        .arg(window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                            : window->objectName(),
             widget->objectName(), QString::fromLatin1(widget->metaObject()->className()), what, text);
}

// Rich text is reduced to its plain text, so tags neither count as untranslated words nor show up
// in the report. With AutoText, Qt's mightBeRichText guess decides which way to go.
inline QString plainText(const QString& text, Qt::TextFormat format) {
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
    return text;
}

// The text as shown: without the & of its shortcut key.
inline QString withoutMnemonic(QString text) {
    // "&&" is parked as \x01 so that removing each single '&' leaves it alone, then it is restored
    // as one '&': "Save && &Close" becomes "Save \x01 Close" and then "Save & Close".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

class Walk {
public:
    // Holds references only, so the check and the problem list must outlive the Walk, as they do
    // in textProblems.
    Walk(const TextFitCheck& check, QStringList& problems) : m_check(check), m_problems(problems) {}

    // Blank texts are skipped. Only the part outside pseudo brackets is searched, once the user's
    // data strings are taken out of it.
    void translated(const QWidget* widget, const QString& what, const QString& text) {
        if (!m_check.translation || text.trimmed().isEmpty())
            return;
        QString rest = PseudoTranslator::untranslatedPart(text);
        for (const QString& data : m_check.data)
            rest.remove(data);
        if (PseudoTranslator::hasUntranslatedWords(rest))
            m_problems.append(describe(widget, what + QStringLiteral(" not translated"), text));
    }

    // Only a need strictly greater than the room is reported, so a text that just fits passes.
    void fits(const QWidget* widget, const QString& what, const QString& text, int need, int room) {
        if (m_check.clipping && need > room)
            m_problems.append(
                describe(widget, what + QStringLiteral(" needs %1 px, has %2").arg(need).arg(room), text));
    }

    // Checks translation only, not room. Separators and hidden actions are skipped, and a
    // submenu's items are reported against the submenu itself.
    void menu(const QWidget* owner, const QList<QAction*>& actions) {
        for (const QAction* action : actions) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            translated(owner, QStringLiteral("menu item"), action->text());
            translated(owner, QStringLiteral("tip"), action->statusTip());
            if (action->menu())
                menu(action->menu(), action->menu()->actions());
        }
    }

    // Tool tips, accessible texts and, for a window, its title are checked on every control. After
    // that only the first matching type gets its own check.
    void widget(const QWidget* w) {
        translated(w, QStringLiteral("tool tip"), w->toolTip());
        translated(w, QStringLiteral("accessible name"), w->accessibleName());
        translated(w, QStringLiteral("accessible description"), w->accessibleDescription());
        if (w->isWindow())
            translated(w, QStringLiteral("title"), w->windowTitle());
        if (const auto* label = qobject_cast<const QLabel*>(w))
            this->label(label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            this->button(button);
        else if (const auto* group = qobject_cast<const QGroupBox*>(w))
            this->group(group);
        else if (const auto* tabs = qobject_cast<const QTabBar*>(w))
            tabBar(tabs);
        else if (const auto* table = qobject_cast<const QTableView*>(w))
            columns(table);
        else if (const auto* combo = qobject_cast<const QComboBox*>(w))
            this->combo(combo);
        else if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            translated(w, QStringLiteral("placeholder"), edit->placeholderText());
        else if (const auto* bar = qobject_cast<const QMenuBar*>(w))
            menu(w, bar->actions());
        // Also runs for the root window, but overlaps returns at once for a widget that holds no
        // text.
        overlaps(w);
        // The window's own actions: a grid's context menu is built when asked for.
        if (!qobject_cast<const QMenuBar*>(w) && !qobject_cast<const QMenu*>(w))
            menu(w, w->actions());
    }

private:
    // The control types whose geometry is compared for overlaps; other widgets may lie over them
    // freely.
    static bool holdsText(const QWidget* w) {
        return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
               qobject_cast<const QGroupBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
               qobject_cast<const QComboBox*>(w);
    }

    // A control with text that another lies over is cut short too (each pair once).
    void overlaps(const QWidget* w) {
        // The "text" property used in these reports is empty for group boxes and combo boxes,
        // which have no such property.
        if (!m_check.clipping || !holdsText(w) || !w->parentWidget())
            return;
        if (!w->parentWidget()->rect().contains(w->geometry()))
            m_problems.append(
                describe(w, QStringLiteral("leaves its frame"), w->property("text").toString()));
        const QList<QWidget*> siblings =
            w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Only siblings after w in its parent's child list are compared, so each pair is reported
        // once, when the earlier of the two is walked. Rectangles that merely touch do not
        // intersect, so controls laid edge to edge pass.
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
            const QWidget* other = siblings[i];
            if (other->isVisibleTo(w->parentWidget()) && !other->isWindow() && holdsText(other) &&
                other->geometry().intersects(w->geometry())) {
                m_problems.append(describe(w, QStringLiteral("runs into %1").arg(other->objectName()),
                                           w->property("text").toString()));
            }
        }
    }

    // A wrapping label is judged by the height it needs at its current width. Any other label must
    // fit its size hint in both width and height.
    void label(const QLabel* label) {
        if (label->text().isEmpty())
            return;
        const QString shown = plainText(label->text(), label->textFormat());
        translated(label, QStringLiteral("label"), withoutMnemonic(shown));
        if (label->wordWrap()) {
            fits(label, QStringLiteral("wrapped label height"), shown, label->heightForWidth(label->width()),
                 label->height());
        } else {
            const QSize need = label->sizeHint();
            fits(label, QStringLiteral("label width"), shown, need.width(), label->width());
            fits(label, QStringLiteral("label height"), shown, need.height(), label->height());
        }
    }

    // Check boxes and radio buttons are judged by their whole size hint, indicator included,
    // against their width. Other buttons are judged by their text's advance plus any icon against
    // the style's contents rect. For example, a 60 px text beside a 16 px icon needs 60 + 16 + 4 =
    // 80 px; a contents rect 76 px wide is reported.
    void button(const QAbstractButton* button) {
        const QString shown = withoutMnemonic(button->text());
        if (shown.isEmpty())
            return;
        translated(button, QStringLiteral("button"), shown);
        int need = 0;
        if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
            need = button->sizeHint().width();
            fits(button, QStringLiteral("button width"), shown, need, button->width());
            return;
        }
        // The text is drawn centred in the button's contents, beside its icon.
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        need = button->fontMetrics().horizontalAdvance(shown) + icon;
        fits(button, QStringLiteral("button width"), shown, need, contents.width());
    }

    void group(const QGroupBox* group) {
        const QString shown = withoutMnemonic(group->title());
        if (shown.isEmpty())
            return;
        translated(group, QStringLiteral("frame title"), shown);
        // The title's advance plus a fixed 16 px allowance must fit the whole box width.
        fits(group, QStringLiteral("frame title width"), shown,
             group->fontMetrics().horizontalAdvance(shown) + 16, group->width());
    }

    void tabBar(const QTabBar* tabs) {
        for (int i = 0; i < tabs->count(); ++i) {
            const QString shown = withoutMnemonic(tabs->tabText(i));
            translated(tabs, QStringLiteral("tab"), shown);
            const QRect rect = tabs->tabRect(i);
            // 2 * h / 2 is just h, so each tab needs its text's advance plus one
            // PM_TabBarTabHSpace.
            fits(tabs, QStringLiteral("tab width"), shown,
                 tabs->fontMetrics().horizontalAdvance(shown) +
                     2 * tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace) / 2,
                 rect.width());
            // The tab's last pixel column must lie inside the bar, so a tab pushed past the bar's
            // end is reported even when it is wide enough.
            fits(tabs, QStringLiteral("tab end"), shown, rect.right(), tabs->width() - 1);
        }
    }

    // Captions are measured in bold, the style of the current column, so every column must have
    // room for its widest form.
    void columns(const QTableView* table) {
        const QHeaderView* header = table->horizontalHeader();
        if (!header || header->isHidden() || !table->model())
            return;
        QFont bold = header->font();
        bold.setBold(true); // the current column's caption
        const QFontMetrics metrics(bold);
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int col = 0; col < header->count(); ++col) {
            if (header->isSectionHidden(col))
                continue;
            const QString shown = table->model()->headerData(col, Qt::Horizontal).toString();
            translated(table, QStringLiteral("column %1 caption").arg(col + 1), shown);
            // The section minus the header margin on each side: a 100 px section with a 4 px
            // margin leaves 92 px. Column numbers in reports count from 1.
            const int room = header->sectionSize(col) - 2 * margin;
            // The lines the caption takes when it wraps between words, as the grid wraps it.
            const QString lines = render::captionLines(shown, QFontMetricsF(bold), room).join(u'\n');
            // boundingRect reports the real extent even past the 92 px, so a single word too wide
            // for the column still shows up as a width problem. The 10000 px height only keeps the
            // text from being cut off while it is measured.
            const QRect wrapped = metrics.boundingRect(QRect(0, 0, room, 10000), Qt::AlignCenter, lines);
            fits(table, QStringLiteral("column %1 caption width").arg(col + 1), shown, wrapped.width(), room);
            fits(table, QStringLiteral("column %1 caption height").arg(col + 1), shown, wrapped.height(),
                 header->height() - 2);
        }
    }

    // Only items with two lowercase letters in a row, or that already start with a pseudo bracket,
    // are checked for translation: "Letter" is checked, "100%" and "A4" are not. Only the current
    // text is checked for width, with the scroll bar extent standing in for the arrow, plus 8 px.
    void combo(const QComboBox* combo) {
        for (int i = 0; i < combo->count(); ++i) {
            const QString item = combo->itemText(i);
            // Words are translated; numbers and sizes ("100%", "A4") are not words.
            if (item.contains(QRegularExpression(QStringLiteral("[a-z]{2,}"))) || item.startsWith(u'['))
                translated(combo, QStringLiteral("list item"), item);
        }
        const int arrow = combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo);
        fits(combo, QStringLiteral("list width"), combo->currentText(),
             combo->fontMetrics().horizontalAdvance(combo->currentText()) + arrow + 8, combo->width());
    }

    const TextFitCheck& m_check;
    QStringList& m_problems;
};

} // namespace text_fit_detail

// Every problem of the window and of each control shown in it, one line each.
inline QStringList textProblems(const QWidget* window, const TextFitCheck& check = {}) {
    // The window itself is always walked. Children hidden from it, or under a hidden parent, are
    // skipped, and so are child windows such as dialogs and popup menus. The default check lists
    // clipped texts only.
    QStringList problems;
    text_fit_detail::Walk walk(check, problems);
    walk.widget(window);
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        if (child->isVisibleTo(window) && !child->isWindow())
            walk.widget(child);
    }
    return problems;
}

} // namespace velorim::test
