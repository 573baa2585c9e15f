/*
 * Builds the About window from the build's fixed values and ties its button to the update
 * controls. The constructor stacks a header, a credits card and a footer, using the helpers here
 * for labels and links and two small widgets that paint the photo and the card. After that, only
 * the button's enabled state changes, each time the update controls report a change. The height is
 * fixed last, once the layout holds all its content.
 */
#include "views/pages/setup/about_window.h"

#include "platform/texts/texts.h"
#include "views/pages/setup/about_info.h"
#include "views/pages/setup/caption_label.h"
#include "views/pages/setup/program_icon.h"
#include "views/pages/setup/update_controls.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"

#include <QDate>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace qb {

namespace {

QLabel *sizedLabel(const QString &text, qreal pointSize, QFont::Weight weight, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    label->setFont(font);
    return label;
}

// A link the keyboard can reach too, opened by the desktop's handler for its scheme.
QLabel *linkLabel(const QUrl &url, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    // Address and text are escaped because either may hold characters that mean something in HTML.
    // Both are filled in by one call: with chained calls, an encoded "%2F" in the address would be
    // read as the placeholder %2 followed by F.
    label->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                       .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped()));
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Set after the interaction flags, since QLabel chooses a focus policy of its own when those
    // change. Tab reaches the link, while a click does not move the focus to it.
    label->setFocusPolicy(Qt::TabFocus);
    label->setToolTip(url.toString());
    QFont font = label->font();
    font.setPointSizeF(12);
    label->setFont(font);
    return label;
}

QWidget *symbolLink(const QString &symbol, const QUrl &url, const QString &text, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(new SymbolLabel(
        symbol, 14, [](const QPalette &palette) { return theme::accent(palette); }, row));
    layout->addWidget(linkLabel(url, text, row));
    layout->addStretch(1);
    return row;
}

// The maker's photo when the build carries one, else the monogram on an accent gradient;
// in a circle either way.
class DeveloperPhoto final : public QWidget {
public:
    explicit DeveloperPhoto(QString initials, QWidget *parent) : QWidget(parent), m_initials(std::move(initials))
    {
        setFixedSize(72, 72);
        // When the resource is absent the pixmap stays null, and paintEvent tests that to choose
        // the monogram.
        m_photo.load(QStringLiteral(":/setup/DeveloperPhoto.png"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel is left free on each side so that the edge, 1 wide, is not cut off by the
        // widget's bounds.
        const QRectF circle = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath clip;
        clip.addEllipse(circle);
        painter.setClipPath(clip);
        if (!m_photo.isNull()) {
            // Scaled to device pixels to stay sharp on dense screens, with the shorter side
            // filling the square. At a ratio of 2, a 300 by 200 photo becomes 216 by 144.
            const QPixmap scaled =
                m_photo.scaled(size() * devicePixelRatioF(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            // Back in widget units that photo measures 108 by 72, so it is drawn from x = -18 and
            // the circle trims both sides equally.
            const QSizeF shown = QSizeF(scaled.size()) / devicePixelRatioF();
            painter.drawPixmap(QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown),
                scaled, scaled.rect());
        } else {
            const QColor accent = theme::accent(palette());
            QLinearGradient gradient(circle.topLeft(), circle.bottomRight());
            gradient.setColorAt(0, accent);
            gradient.setColorAt(1, theme::withOpacity(accent, 0.6f));
            painter.fillPath(clip, gradient);
            QFont font = painter.font();
            font.setPointSizeF(24);
            font.setWeight(QFont::DemiBold);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(rect(), Qt::AlignCenter, m_initials);
        }
        // The edge is stroked along the clip's own outline, so with the clip still on its outer
        // half would be lost.
        painter.setClipping(false);
        painter.setPen(QPen(theme::withOpacity(palette().color(QPalette::WindowText), 0.1f), 1));
        painter.drawEllipse(circle);
    }

private:
    QString m_initials;
    QPixmap m_photo;
};

// The card behind the credits: a faint fill and a faint edge of the text colour.
class CreditsCard final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor primary = palette().color(QPalette::WindowText);
        const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(theme::withOpacity(primary, 0.08f), 1));
        painter.setBrush(theme::withOpacity(primary, 0.05f));
        painter.drawRoundedRect(card, 12, 12);
    }
};

} // namespace

// The update controls are held by reference and are not owned by the window.
AboutWindow::AboutWindow(UpdateControls &updates, QWidget *parent) : QWidget(parent, Qt::Window), m_updates(updates)
{
    const AboutInfo &info = aboutInfo();
    setWindowTitle(Quillbrook::tr("Sobre o Quillbrook"));
    // The width comes first because the last step asks the layout how tall the wrapped texts are
    // at exactly this width. A widget added after that step would not be counted in the height.
    setFixedWidth(fixedWidth);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(18);

    auto *header = new QVBoxLayout;
    header->setSpacing(6);
    header->addWidget(programIconLabel(96, this), 0, Qt::AlignHCenter);
    auto *name = sizedLabel(QStringLiteral("Quillbrook"), 26, QFont::Bold, this);
    name->setAlignment(Qt::AlignCenter);
    header->addWidget(name);
    m_version = new CaptionLabel(versionText(info.shortVersion, info.build), this, 12);
    m_version->setAlignment(Qt::AlignCenter);
    header->addWidget(m_version);
    // The description is itself the key for the translation, and Qt returns it unchanged when
    // there is none, so a packager's own text still shows.
    auto *description =
        new CaptionLabel(QCoreApplication::translate("Quillbrook", info.description.toUtf8().constData()), this, 12);
    description->setAlignment(Qt::AlignCenter);
    header->addWidget(description);
    auto *site = linkLabel(info.siteURL, addressText(info.siteURL), this);
    site->setAlignment(Qt::AlignCenter);
    header->addWidget(site);
    layout->addLayout(header);

    auto *card = new CreditsCard(this);
    auto *cardLayout = new QHBoxLayout(card);
    cardLayout->setContentsMargins(14, 14, 14, 14);
    cardLayout->setSpacing(14);
    cardLayout->addWidget(new DeveloperPhoto(info.makerInitials, card), 0, Qt::AlignVCenter);
    auto *credits = new QVBoxLayout;
    credits->setSpacing(4);
    credits->addWidget(new CaptionLabel(Quillbrook::tr("Desenvolvido por"), card, 11));
    credits->addWidget(sizedLabel(info.makerName, 15, QFont::DemiBold, card));
    credits->addWidget(symbolLink(
        QStringLiteral("envelope"), QUrl(QStringLiteral("mailto:") + info.makerEmail), info.makerEmail, card));
    credits->addWidget(symbolLink(QStringLiteral("person.crop.square"), info.profileURL, info.profileText, card));
    // The credits take the width the photo leaves: 420 less the window margins is 372, less the
    // card margins 344, less the photo and the spacing 258.
    cardLayout->addLayout(credits, 1);
    layout->addWidget(card);

    auto *footer = new QHBoxLayout;
    m_check = new QPushButton(Quillbrook::tr("Verificar atualizações…"), this);
    connect(m_check, &QPushButton::clicked, &m_updates, &UpdateControls::checkNow);
    footer->addWidget(m_check);
    footer->addStretch(1);
    // The year is read once, when the window is built.
    m_copyright = new CaptionLabel(
        QStringLiteral("© %1 %2").arg(QString::number(QDate::currentDate().year()), info.makerName), this, 11);
    // CaptionLabel wraps by default; the footer line has to stay on one row beside the button.
    m_copyright->setWordWrap(false);
    footer->addWidget(m_copyright);
    layout->addLayout(footer);

    // The button needs both a feed and a moment when a check is allowed. The state is applied once
    // by hand, because the signal only reports later changes, and passing this as context ends the
    // connection along with the window.
    const auto followUpdates = [this] { m_check->setEnabled(m_updates.hasFeed() && m_updates.canCheckNow()); };
    followUpdates();
    connect(&m_updates, &UpdateControls::changed, this, followUpdates);
    // The height follows the wrapped texts at the fixed width.
    setFixedHeight(layout->hasHeightForWidth() ? layout->heightForWidth(fixedWidth) : sizeHint().height());
}

} // namespace qb

namespace qb {

void AboutWindow::keyPressEvent(QKeyEvent *event)
{
    // close() only hides the window unless Qt::WA_DeleteOnClose is set, which is not done here.
    if (event->matches(QKeySequence::Cancel))
        close();
    else
        QWidget::keyPressEvent(event);
}

} // namespace qb
