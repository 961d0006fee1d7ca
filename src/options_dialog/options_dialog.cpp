#include "options_dialog/options_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstddef>
#include <string_view>
#include <utility>

#include "editor/tape_colours.h"
#include "fonts/tape_font.h"
#include "main_window/option_switches.h"
#include "options/option_table.h"

namespace edsac {
namespace {

constexpr double kSmallestCaptionSize = 6.5;
// The design's height, and what the editor colours added below the font.
constexpr int kDialogWidth = 353;
constexpr int kColoursHeight = 96;
constexpr int kDialogHeight = 402 + kColoursHeight;
constexpr int kButtonsTop = 360 + kColoursHeight;
constexpr int kButtonPadding = 12;

template <typename W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

template <typename W>
W* Named(W* widget, std::string_view name) {
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

QGroupBox* Group(QWidget* parent, const char* name, const char* title, QRect place) {
    auto* box = Named(new QGroupBox(QString::fromLatin1(title), parent), name);
    box->setGeometry(place);
    return box;
}

// The caption of the row's control, beside it.
QLabel* Caption(QGroupBox* group, const char* name, const OptionRow& row) {
    auto* label = Named(new QLabel(QString::fromUtf8(row.caption), group), name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// Boxes one per line, sharing the group's height evenly.
QVBoxLayout* Column(QGroupBox* group) {
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(8, 0, 8, 0);
    column->setSpacing(0);
    return column;
}

void AddToColumn(QVBoxLayout* column, QAbstractButton* box) {
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    column->addWidget(box, 1);
}

QSpinBox* NumberBox(QWidget* parent, const OptionRow& row) {
    auto* box = Named(new QSpinBox(parent), row.control);
    box->setRange(row.offered.least, row.offered.most);
    return box;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* b = Named(new QPushButton(QString::fromLatin1(caption), parent), name);
    // Return presses nothing: the design gives the dialog no default button,
    // and an automatic one would be whichever Apply comes first.
    b->setAutoDefault(false);
    return b;
}

// Checks each radio button exactly when its own value is chosen, so a stored
// choice that no button offers shows with none checked; an exclusive group
// would not let the checked one go.
void CheckExactly(const std::vector<std::pair<std::int32_t, QRadioButton*>>& buttons, std::int32_t chosen) {
    for (const auto& [value, button] : buttons) button->setAutoExclusive(false);
    for (const auto& [value, button] : buttons) button->setChecked(value == chosen);
    for (const auto& [value, button] : buttons) button->setAutoExclusive(true);
}

}  // namespace

TfmEdOptions::TfmEdOptions(UserOptions& options, OptionsDialogServices services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      options_(options), settings_(options.Values()), services_(std::move(services)) {
    setObjectName(QStringLiteral("fmEdOptions"));
    setWindowTitle(QStringLiteral("Edsac Options"));
    setModal(true);
    setFixedSize(kDialogWidth, kDialogHeight);
    CreateInitialOrders();
    CreateSwitches();
    CreateEdsacSize();
    CreateEditorFont();
    CreateEditorColours();
    CreateButtons();
    FitFont();
}

void TfmEdOptions::CreateInitialOrders() {
    const OptionRow& row = OptionRowOf(&Settings::InitialOrders);
    auto* group = Named(new QGroupBox(QString::fromUtf8(row.caption), this), row.control);
    group->setGeometry(8, 8, 152, 72);
    QVBoxLayout* column = Column(group);
    for (const OptionChoice& choice : OptionChoices(row)) {
        auto* button = Named(new QRadioButton(ChoiceCaption(choice), group), choice.control);
        AddToColumn(column, button);
        initialOrders_.emplace_back(choice.value, button);
    }
}

void TfmEdOptions::CreateSwitches() {
    QGroupBox* toolbar = Group(this, "CheckGroup1", "Toolbar", {176, 8, 168, 120});
    AddSwitches(toolbar, {&Settings::Sound, &Settings::Hints, &Settings::RealTime, &Settings::ShortTanks});
    QGroupBox* other = Group(this, "CheckGroup2", "Other", {8, 88, 160, 176});
    AddSwitches(other, {&Settings::IgnoreCase, &Settings::Teleprinter, &Settings::AutoOpenRecent,
                        &Settings::DigitalClock, &Settings::StopBell});
}

void TfmEdOptions::AddSwitches(QGroupBox* group, std::initializer_list<bool Settings::*> fields) {
    QVBoxLayout* column = Column(group);
    for (bool Settings::*field : fields) {
        const OptionRow& row = OptionRowOf(field);
        auto* box = Named(new QCheckBox(QString::fromUtf8(row.caption), group), row.control);
        AddToColumn(column, box);
        switches_.emplace_back(field, box);
    }
}

void TfmEdOptions::CreateEdsacSize() {
    QGroupBox* group = Group(this, "ComboEdsacSize", "Resize Edsac", {176, 136, 168, 128});
    const OptionRow& scale = OptionRowOf(&Settings::EdsacFormScaleFactor);
    ComboEdResize_ = Named(new QComboBox(group), scale.control);
    for (const OptionChoice& choice : OptionChoices(scale)) ComboEdResize_->addItem(ChoiceCaption(choice));
    SelectScaleFactor(std::get<std::int32_t>(scale.preference));
    Place(ComboEdResize_, {88, 8, 72, 26});
    PlaceCaption(Caption(group, "Label4", scale), 8, ComboEdResize_);

    const OptionRow& fontSize = OptionRowOf(&Settings::EdsacFontSize);
    seEdsacFontSize_ = NumberBox(group, fontSize);
    Place(seEdsacFontSize_, {88, 40, 72, 26});
    PlaceCaption(Caption(group, "Label3", fontSize), 8, seEdsacFontSize_);

    QPushButton* apply = Button(group, "buEdsacApply", "Apply");
    Place(apply, {40, 76, 72, 25});
    connect(apply, &QPushButton::clicked, this, [this] { buEdsacApplyClick(); });
}

void TfmEdOptions::CreateEditorFont() {
    QGroupBox* group = Group(this, "GroupBox1", "Editor Font", {8, 272, 336, 72});
    ComboBox2_ = Named(new QComboBox(group), OptionRowOf(&Settings::FontName).control);
    Place(ComboBox2_, {8, 11, 128, 30});

    const OptionRow& fontSize = OptionRowOf(&Settings::FontSize);
    seFontSize_ = NumberBox(group, fontSize);
    Place(seFontSize_, {181, 13, 56, 26});
    PlaceCaption(Caption(group, "Label2", fontSize), 149, seFontSize_);

    QPushButton* apply = Button(group, "buEditApply", "Apply");
    Place(apply, {248, 11, 75, 25});
    connect(apply, &QPushButton::clicked, this, [this] { buEditApplyClick(); });
}

// Below the font: a button per part of a tape, showing its colour and
// opening a colour chooser, and the underline switch, three to a row.
void TfmEdOptions::CreateEditorColours() {
    QGroupBox* group = Group(this, "GroupBox2", "Editor Colours", {8, 352, 336, kColoursHeight - 8});
    constexpr int kColumn = 108, kRow = 28, kWidth = 104, kHeight = 26;
    std::size_t place = 0;
    const auto next = [&] {
        const QRect r(8 + static_cast<int>(place % 3) * kColumn, 2 + static_cast<int>(place / 3) * kRow, kWidth,
                      kHeight);
        ++place;
        return r;
    };
    for (const TapeColourPart& part : kTapeColourParts) {
        const ColourField field = part.field;
        const OptionRow& row = OptionRowOf(field);
        auto* b = Named(new QPushButton(QString::fromUtf8(row.caption), group), row.control);
        b->setAutoDefault(false);
        b->setToolTip(QStringLiteral("The colour of the %1 in the editors").arg(b->text().toLower()));
        Place(b, next());
        const std::size_t index = colours_.size();
        colours_.push_back({field, b, QColor()});
        connect(b, &QPushButton::clicked, this, [this, index] { ChooseColour(index); });
    }
    const OptionRow& underline = OptionRowOf(&Settings::EditorUnderline);
    auto* box = Named(new QCheckBox(QString::fromUtf8(underline.caption), group), underline.control);
    Place(box, next());
    switches_.emplace_back(&Settings::EditorUnderline, box);
}

void TfmEdOptions::ShowColour(std::size_t index, const QColor& colour) {
    ColourChoice& choice = colours_[index];
    choice.colour = colour;
    const int side = choice.button->fontMetrics().height() * 3 / 4;
    QPixmap swatch(side, side);
    swatch.fill(colour);
    QPainter frame(&swatch);
    frame.setPen(Qt::darkGray);
    frame.drawRect(0, 0, side - 1, side - 1);
    choice.button->setIcon(QIcon(swatch));
    choice.button->setIconSize(QSize(side, side));
}

void TfmEdOptions::ChooseColour(std::size_t index) {
    const ColourChoice& choice = colours_[index];
    const QString title = QStringLiteral("Colour of the %1").arg(choice.button->text().toLower());
    const QColor chosen = services_.chooseColour ? services_.chooseColour(choice.colour, title)
                                                 : QColorDialog::getColor(choice.colour, this, title);
    if (chosen.isValid()) ShowColour(index, chosen);
}

void TfmEdOptions::CopyColoursTo(Settings& values) const {
    for (const ColourChoice& choice : colours_) values.*choice.field = ColourText(choice.colour);
}

void TfmEdOptions::CreateButtons() {
    QPushButton* ok = Button(this, "buOK", "OK");
    ok->setGeometry(24, kButtonsTop, 72, 25);
    connect(ok, &QPushButton::clicked, this, [this] { buOKClick(); });
    QPushButton* save = Button(this, "buSave", "Save");
    save->setGeometry(136, kButtonsTop, 75, 25);
    connect(save, &QPushButton::clicked, this, [this] { buSaveClick(); });
    QPushButton* cancel = Button(this, "cbCancel", "Cancel");
    cancel->setGeometry(248, kButtonsTop, 75, 25);
    connect(cancel, &QPushButton::clicked, this, [this] { buCancelClick(); });
}

void TfmEdOptions::Place(QWidget* widget, QRect place) { places_.push_back({widget, place}); }

// After its control, which it lines up with.
void TfmEdOptions::PlaceCaption(QWidget* caption, int left, const QWidget* control) {
    places_.push_back({caption, QRect(left, 0, 0, 0), control});
}

// Where the inside of a group box begins depends on the style and the font,
// so the places are worked out once the controls are polished, and again at
// each smaller font.
void TfmEdOptions::Arrange() {
    for (const DesignPlace& d : places_) {
        const QPoint inside = d.widget->parentWidget()->contentsRect().topLeft();
        if (!d.alignTo) {
            d.widget->setGeometry(d.place.translated(inside));
            continue;
        }
        const QRect control = d.alignTo->geometry();
        const int left = inside.x() + d.place.left();
        d.widget->setGeometry(left, control.top(), control.left() - 2 - left, control.height());
    }
    for (QGroupBox* group : findChildren<QGroupBox*>())
        if (group->layout()) group->layout()->activate();
}

// A push button's size hint has a style's minimum width in it, wider than
// some of the design's buttons; only its caption has to fit.
bool TfmEdOptions::CaptionsFit() const {
    auto fits = [](const QWidget* w) { return w->sizeHint().width() <= w->width(); };
    for (const QPushButton* b : findChildren<QPushButton*>())
        if (b->fontMetrics().horizontalAdvance(b->text()) + kButtonPadding > b->width()) return false;
    for (const QAbstractButton* b : findChildren<QAbstractButton*>())
        if (!qobject_cast<const QPushButton*>(b) && !fits(b)) return false;
    for (const QLabel* l : findChildren<QLabel*>())
        if (!fits(l)) return false;
    return true;
}

// The places are the design's pixels and the window's size is fixed, so a
// desktop font larger than the design's would cut captions short; the
// dialog's font comes down in half points until every caption fits.
void TfmEdOptions::FitFont() {
    ensurePolished();
    for (QWidget* w : findChildren<QWidget*>()) w->ensurePolished();
    Arrange();
    QFont smaller = font();
    while (!CaptionsFit() && smaller.pointSizeF() - 0.5 >= kSmallestCaptionSize) {
        smaller.setPointSizeF(smaller.pointSizeF() - 0.5);
        setFont(smaller);
        Arrange();
    }
}

// Centred on the screen at every opening, as the design places it, rather
// than over the main window's strip at the top of the screen.
void TfmEdOptions::setVisible(bool visible) {
    if (visible && !isVisible()) {
        const QScreen* where = parentWidget() ? parentWidget()->screen() : screen();
        if (where) move(where->availableGeometry().center() - rect().center());
    }
    QDialog::setVisible(visible);
}

// Only an opening refills: a window brought back from the task bar keeps
// what the user was doing.
void TfmEdOptions::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void TfmEdOptions::FormShow() {
    CheckExactly(initialOrders_, settings_.InitialOrders);
    for (const auto& [field, box] : switches_) box->setChecked(settings_.*field);
    // A size from an edited options file outside 6..18 shows as the nearest
    // end of the range, which is what an Apply would then set.
    seFontSize_->setValue(settings_.FontSize);
    FillFontList();
    SelectScaleFactor(settings_.EdsacFormScaleFactor);
    seEdsacFontSize_->setValue(settings_.EdsacFontSize);
    for (std::size_t i = 0; i < colours_.size(); ++i) ShowColour(i, OptionColour(settings_, colours_[i].field));
}

// A font name the system does not have stays the editors' setting: the list
// hides rather than offer a different font in its place.
void TfmEdOptions::FillFontList() {
    ComboBox2_->setVisible(true);
    ComboBox2_->clear();
    ComboBox2_->addItems(services_.fontFamilies ? services_.fontFamilies() : QFontDatabase::families());
    ComboBox2_->setCurrentIndex(-1);
    const QString name = QString::fromStdString(settings_.FontName);
    for (int i = ComboBox2_->count() - 1; i >= 0; --i) {
        if (ComboBox2_->itemText(i) == name) {
            ComboBox2_->setCurrentIndex(i);
            break;
        }
    }
    if (ComboBox2_->currentIndex() < 0) SelectAliasedFamily(name);
    if (ComboBox2_->currentIndex() < 0) ComboBox2_->setVisible(false);
}

// Some names are known to the system only as another name for a font it
// has: "Courier New", the preference default, is such a name on many
// desktops and resolves to a monospaced family the editors then show.
// Offering that family keeps the font choosable; without it the list would
// stay hidden for every user who never changed the default.
void TfmEdOptions::SelectAliasedFamily(const QString& name) {
    const QFont font(name);
    if (!IsMonospaced(font)) return;
    const int index = ComboBox2_->findText(QFontInfo(font).family(), Qt::MatchExactly);
    if (index >= 0) ComboBox2_->setCurrentIndex(index);
}

// A factor the list does not offer leaves the list as it was last shown.
void TfmEdOptions::SelectScaleFactor(std::int32_t factor) {
    const auto choices = OptionChoices(OptionRowOf(&Settings::EdsacFormScaleFactor));
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].value == factor) ComboEdResize_->setCurrentIndex(static_cast<int>(i));
}

void TfmEdOptions::CopySwitchesTo(Settings& values) const {
    for (const auto& [field, box] : switches_) values.*field = box->isChecked();
}

// None checked (a stored value no button offers) is read as the default.
int TfmEdOptions::ChosenInitialOrders() const {
    for (const auto& [value, button] : initialOrders_)
        if (button->isChecked()) return value;
    return std::get<std::int32_t>(OptionRowOf(&Settings::InitialOrders).preference);
}

void TfmEdOptions::buOKClick() {
    Settings values = settings_;
    values.InitialOrders = ChosenInitialOrders();
    CopySwitchesTo(values);
    CopyColoursTo(values);
    options_.SetAll(values);
    emit initialOrdersChosen(settings_.InitialOrders);
    emit menusStale();
    emit editorLookApplied();
    accept();
}

// The switches and colours are written as the dialog shows them but stay
// out of use until OK; the sizes and fonts are written as last applied. The initial
// orders written become the ones in use, and the main window's selector and
// menu ticks follow, so that nothing shows a choice that is not in effect.
void TfmEdOptions::buSaveClick() {
    Settings values = settings_;
    CopySwitchesTo(values);
    CopyColoursTo(values);
    values.InitialOrders = ChosenInitialOrders();
    options_.Set(&Settings::InitialOrders, values.InitialOrders);
    emit writeRequested(values);
    emit initialOrdersChosen(settings_.InitialOrders);
    emit menusStale();
}

void TfmEdOptions::buCancelClick() { reject(); }

void TfmEdOptions::buEdsacApplyClick() {
    const int item = ComboEdResize_->currentIndex();
    const auto choices = OptionChoices(OptionRowOf(&Settings::EdsacFormScaleFactor));
    if (item >= 0) options_.Set(&Settings::EdsacFormScaleFactor, choices[static_cast<std::size_t>(item)].value);
    options_.Set(&Settings::EdsacFontSize, seEdsacFontSize_->value());
    emit edsacApplied();
}

void TfmEdOptions::buEditApplyClick() { seFontSizeChange(); }

void TfmEdOptions::seFontSizeChange() {
    options_.Set(&Settings::FontSize, seFontSize_->value());
    const bool withFontName = !ComboBox2_->isHidden();
    if (withFontName) options_.Set(&Settings::FontName, ComboBox2_->currentText().toStdString());
    emit editorFontApplied(withFontName);
}

}  // namespace edsac
