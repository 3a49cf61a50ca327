/*
 * Edits one text object of a barcode design, chosen by tag_: its text, whether its definition is
 * printed before it, its place in millimetres, overflow rule, alignment, maximum width and font.
 * The fields are named by the object's number through alan and come from the design table, or from
 * the detail table for object 21, whose text is the date and time rather than typed. FormShow
 * makes the bindings on the first show, and the preview label recomposes the printed text on each
 * change of the text or check box. Save, cancel and every close first write pending typing from
 * the three data sources into their records.
 */
#include "bar_dzyn_detay_U.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "odaktaki_tablo.h"
#include "printing/etiket_sayfasi.h"
#include "printing/renkler.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "ui/app/hata_yakala.h"
#include "ui/widgets/bound_controls.h"
#include "ui/widgets/number_editor.h"
#include "ui/widgets/data_source.h"

namespace {

bool duzenleniyor(const Dataset& ds) {
  // Editing or inserting; checked before Edit or Post so a record already open is not reopened.
  return ds.State() == DatasetState::Edit || ds.State() == DatasetState::Insert;
}


BoundLineEdit* mm_kutusu(QWidget* sahip, const char* ad) {
  auto* e = new BoundLineEdit(sahip);
  e->setObjectName(QLatin1String(ad));
  makeNumberEditor(e);  // millimetres
  // Each place and width box is limited to 80 px.
  e->setMaximumWidth(80);
  return e;
}

const QStringList sigmayinca_adlari{QStringLiteral("sığmayan kalsın"),
                                    QStringLiteral("alt satıra geç"),
                                    QStringLiteral("alanı genişlet")};
const QStringList hizalama_adlari{QStringLiteral("Sola"), QStringLiteral("Ortaya"),
                                  QStringLiteral("Sağa")};
// The combo boxes store the choice's index as "0", "1" or "2".
const QStringList sifir_bir_iki{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};

}  // namespace

Tbar_dzyn_detay_F::Tbar_dzyn_detay_F(TData& data, int tag, QWidget* parent)
    : QDialog(parent), data_(data), tag_(tag) {
  setObjectName(QStringLiteral("bar_dzyn_detay_F"));
  // One data source for each of the three tables the controls bind to.
  bar_bilgi_S = new DataSource(data_.bar_bilgi, this);
  bar_dzyn_S = new DataSource(data_.bar_dzyn, this);
  bar_dzyn_dty_S = new DataSource(data_.bar_dzyn_dty, this);

  auto* ana = new QVBoxLayout(this);

  auto* yazi = new QHBoxLayout;
  Label_yazi = new QLabel(QStringLiteral("Eklenecek Yazı :"), this);
  DBEdit_yazi = new BoundLineEdit(this);
  DBEdit_yazi->setObjectName(QStringLiteral("DBEdit_yazi"));
  DBEdit_yazi->setMinimumWidth(280);
  Button_font = new QToolButton(this);
  Button_font->setObjectName(QStringLiteral("Button_font"));
  Button_font->setText(QStringLiteral("Font"));
  Button_font->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  Button_font->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  Button_font->setToolTip(QStringLiteral("Yazının Fontu"));
  yazi->addWidget(Label_yazi);
  yazi->addWidget(DBEdit_yazi, 1);
  yazi->addWidget(Button_font);
  ana->addLayout(yazi);

  DBCheckBox_tanim = new BoundCheckBox(QStringLiteral("Tanımı Ekle"), this);
  DBCheckBox_tanim->setObjectName(QStringLiteral("DBCheckBox_tanim"));
  ana->addWidget(DBCheckBox_tanim);

  auto* yer = new QGroupBox(QStringLiteral("Yazının Etiketteki Yeri"), this);
  auto* yl = new QHBoxLayout(yer);
  DBEdit_sol = mm_kutusu(yer, "DBEdit_sol");
  DBEdit_ust = mm_kutusu(yer, "DBEdit_ust");
  yl->addWidget(new QLabel(QStringLiteral("Sol Mesafe:"), yer));
  yl->addWidget(DBEdit_sol);
  yl->addWidget(new QLabel(QStringLiteral("mm."), yer));
  yl->addSpacing(16);
  yl->addWidget(new QLabel(QStringLiteral("Üst Mesafe:"), yer));
  yl->addWidget(DBEdit_ust);
  yl->addWidget(new QLabel(QStringLiteral("mm."), yer));
  yl->addStretch();
  ana->addWidget(yer);

  auto* kural = new QGroupBox(QStringLiteral("Etikete Yazdırılırken"), this);
  auto* kl = new QFormLayout(kural);
  DBComboBox_sigmayinca = new BoundComboBox(kural);
  DBComboBox_sigmayinca->setObjectName(QStringLiteral("DBComboBox_sigmayinca"));
  // Stored values pair with the names by index, so "alt satıra geç" is stored as "1".
  DBComboBox_sigmayinca->setChoices(sigmayinca_adlari, sifir_bir_iki);
  DBComboBox_hizalama = new BoundComboBox(kural);
  DBComboBox_hizalama->setObjectName(QStringLiteral("DBComboBox_hizalama"));
  DBComboBox_hizalama->setChoices(hizalama_adlari, sifir_bir_iki);
  kl->addRow(QStringLiteral("Sığmadığında"), DBComboBox_sigmayinca);
  kl->addRow(QStringLiteral("Hizalama"), DBComboBox_hizalama);
  // Shown only for the second overflow choice; see genislik_gorunumu.
  Panel_genislik = new QWidget(kural);
  auto* gl = new QHBoxLayout(Panel_genislik);
  gl->setContentsMargins(0, 0, 0, 0);
  Label_genislik = new QLabel(QStringLiteral("Max. Genislik :"), Panel_genislik);
  DBEdit_genislik = mm_kutusu(Panel_genislik, "DBEdit_genislik");
  gl->addWidget(Label_genislik);
  gl->addWidget(DBEdit_genislik);
  gl->addWidget(new QLabel(QStringLiteral("mm."), Panel_genislik));
  gl->addStretch();
  kl->addRow(Panel_genislik);
  ana->addWidget(kural);

  auto* onizleme = new QGroupBox(QStringLiteral("Etikette Görünecek Yazı"), this);
  auto* ol = new QVBoxLayout(onizleme);
  yazi_onizleme = new QLabel(onizleme);
  yazi_onizleme->setObjectName(QStringLiteral("yazi_onizleme"));
  yazi_onizleme->setMinimumHeight(40);
  // Plain text, so the user's text is shown as typed, not read as markup.
  yazi_onizleme->setTextFormat(Qt::PlainText);
  yazi_onizleme->setAutoFillBackground(true);
  QPalette beyaz = yazi_onizleme->palette();
  beyaz.setColor(QPalette::Window, Qt::white);
  yazi_onizleme->setPalette(beyaz);
  ol->addWidget(yazi_onizleme);
  ana->addWidget(onizleme);

  // The save, cancel and exit buttons come from kayit_dugmelerini_ekle, given the main layout.
  const KayitDugmeleri dugmeler = kayit_dugmelerini_ekle(this, ana);
  Button_kaydet = dugmeler.kaydet;
  Button_iptal = dugmeler.iptal;
  Button_cikis = dugmeler.cikis;

  guvenli_baglan(Button_font, &QToolButton::clicked, this, &Tbar_dzyn_detay_F::FontClick);
  guvenli_baglan(Button_kaydet, &QPushButton::clicked, this, &Tbar_dzyn_detay_F::KaydetClick);
  guvenli_baglan(Button_iptal, &QPushButton::clicked, this, &Tbar_dzyn_detay_F::IptalClick);
  // Exit closes through reject, which ends in done and so still writes pending typing.
  guvenli_baglan(Button_cikis, &QPushButton::clicked, this, &QDialog::reject);
  // A click or a space bar on the check box, and every change of the text.
  guvenli_baglan(DBCheckBox_tanim, &QCheckBox::toggled, this,
                 &Tbar_dzyn_detay_F::yazi_onizlemesini_guncelle);
  guvenli_baglan(DBEdit_yazi, &QLineEdit::textChanged, this,
                 &Tbar_dzyn_detay_F::yazi_onizlemesini_guncelle);
  // The width row shows or hides whenever the overflow choice changes.
  guvenli_baglan(DBComboBox_sigmayinca, &QComboBox::currentIndexChanged, this,
                 &Tbar_dzyn_detay_F::genislik_gorunumu);
}

QString Tbar_dzyn_detay_F::alan(const char* ad) const {
  // With tag_ 3, alan("SOL_") is "SOL_3".
  return QLatin1String(ad) + QString::number(tag_);
}

Dataset& Tbar_dzyn_detay_F::duzen_tablosu() const {
  // Object 21 keeps its layout in the detail table; every other tag keeps it in the design.
  return tag_ == 21 ? data_.bar_dzyn_dty : data_.bar_dzyn;
}

void Tbar_dzyn_detay_F::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // FormShow runs on the first show only, so showing again does not bind the controls a second
  // time.
  if (acildi_) return;
  acildi_ = true;
  hatalari_yakala([this] {
    FormShow();
    return true;
  });
}

void Tbar_dzyn_detay_F::FormShow() {
  if (parentWidget()) setWindowTitle(parentWidget()->window()->windowTitle());
  // The same choice of table as duzen_tablosu, taken as a data source.
  DataSource& duzen = tag_ == 21 ? *bar_dzyn_dty_S : *bar_dzyn_S;
  if (tag_ == 21) {
    // Object 21 has no typed text; the date and time fill it.
    Label_yazi->hide();
    DBEdit_yazi->hide();
    Dataset& dz = data_.bar_dzyn;
    const bool tarih = dz.Active() && dz.FieldByName(QStringLiteral("Yazi_Ekle_21")).AsBoolean();
    const bool saat_ = dz.Active() && dz.FieldByName(QStringLiteral("Yazi_Ekle_22")).AsBoolean();
    // The tooltip is also the prefix the preview writes before the text; the date wins when both
    // flags are set.
    DBCheckBox_tanim->setToolTip(tarih   ? QStringLiteral("Tarih")
                                 : saat_ ? QStringLiteral("Saat")
                                         : QString());
  } else {
    // The typed text lives in bar_bilgi, unlike the layout fields.
    DBEdit_yazi->bind(*bar_bilgi_S, alan("YAZI_METNI_"));
    Dataset& dz = data_.bar_dzyn;
    // The text's definition, read from the design, doubles as the preview's prefix.
    DBCheckBox_tanim->setToolTip(
        dz.Active() ? dz.FieldByName(QStringLiteral("Yazi_%1_Tanim").arg(tag_)).AsString()
                    : QString());
  }
  // The flag that adds the definition is always in the design table, for object 21 too.
  DBCheckBox_tanim->bind(*bar_dzyn_S, QStringLiteral("Tanim_%1_Ekle").arg(tag_));
  DBEdit_sol->bind(duzen, alan("SOL_"));
  DBEdit_ust->bind(duzen, alan("UST_"));
  DBComboBox_sigmayinca->bind(duzen, alan("SIGMAYINCA_"));
  DBComboBox_hizalama->bind(duzen, alan("HIZALAMA_"));
  DBEdit_genislik->bind(duzen, alan("GENISLIK_"));
  // Run after the bindings so the preview and the width row show the bound values.
  fontu_goster();
  yazi_onizlemesini_guncelle();
  genislik_gorunumu();
}

void Tbar_dzyn_detay_F::yazi_onizlemesini_guncelle() {
  const bool tanimli = DBCheckBox_tanim->isChecked();
  QString t;
  if (tag_ == 21) {
    Dataset& dz = data_.bar_dzyn;
    const bool tarih = dz.Active() && dz.FieldByName(QStringLiteral("Yazi_Ekle_21")).AsBoolean();
    const bool saat_ = dz.Active() && dz.FieldByName(QStringLiteral("Yazi_Ekle_22")).AsBoolean();
    // The saat hook, when set, supplies the time; otherwise the current time is used.
    t = tarih_saat_metnini_kur(tarih, saat_, saat ? saat() : QDateTime::currentDateTime());
    if (tanimli && tarih)
      t = QStringLiteral("Tarih: ") + t;
    else if (tanimli && saat_)
      t = QStringLiteral("Saat: ") + t;
  } else {
    t = DBEdit_yazi->text();
    // A tooltip of "Fiyat" and a text of "12,50" give "Fiyat: 12,50".
    if (tanimli) t = DBCheckBox_tanim->toolTip() + QStringLiteral(": ") + t;
  }
  yazi_onizleme->setText(t);
}

void Tbar_dzyn_detay_F::genislik_gorunumu() {
  // Index 1 is "alt satıra geç", the only choice that uses a maximum width.
  Panel_genislik->setVisible(DBComboBox_sigmayinca->currentIndex() == 1);
}

// The font of the slot on the composed text, as the label shows it.
void Tbar_dzyn_detay_F::fontu_goster() {
  Dataset& ds = duzen_tablosu();
  if (!ds.Active()) return;
  // Starts from the dialog's font, so an unset name or size keeps the dialog's.
  QFont f = font();
  const Field& ad = ds.FieldByName(alan("F_NAME_"));
  const Field& boyut = ds.FieldByName(alan("F_SIZE_"));
  if (!ad.IsNull()) f.setFamily(ad.AsString());
  // A size of zero or less is ignored.
  if (!boyut.IsNull() && boyut.AsFloat() > 0) f.setPointSizeF(boyut.AsFloat());
  f.setBold(ds.FieldByName(alan("F_BOLD_")).AsBoolean());
  f.setItalic(ds.FieldByName(alan("F_ITALIC_")).AsBoolean());
  f.setUnderline(ds.FieldByName(alan("F_UNDERLINE_")).AsBoolean());
  f.setStrikeOut(ds.FieldByName(alan("F_STRIKEOUT_")).AsBoolean());
  yazi_onizleme->setFont(f);
  QPalette p = yazi_onizleme->palette();
  p.setColor(QPalette::WindowText,
             yazi_rengi(ds.FieldByName(alan("F_COLOR_")).AsString()).value_or(Qt::black));
  yazi_onizleme->setPalette(p);
}

void Tbar_dzyn_detay_F::FontClick() {
  hatalari_yakala([this] {
    Dataset& ds = duzen_tablosu();
    // Without an open table there is nothing to show or store.
    if (!ds.Active()) return false;
    auto f = [&](const char* ad) -> Field& { return ds.FieldByName(alan(ad)); };
    FontChoice secim;
    try {
      if (!f("F_COLOR_").IsNull())
        if (const auto c = yazi_rengi(f("F_COLOR_").AsString())) secim.color = *c;
      if (!f("F_NAME_").IsNull()) secim.font.setFamily(f("F_NAME_").AsString());
      if (!f("F_SIZE_").IsNull() && f("F_SIZE_").AsInteger() > 0)
        secim.font.setPointSize(static_cast<int>(f("F_SIZE_").AsInteger()));
      secim.font.setBold(f("F_BOLD_").AsBoolean());
      secim.font.setItalic(f("F_ITALIC_").AsBoolean());
      secim.font.setUnderline(f("F_UNDERLINE_").AsBoolean());
      secim.font.setStrikeOut(f("F_STRIKEOUT_").AsBoolean());
    } catch (...) {
      // What cannot be read keeps the dialog's default.
    }
    // Without a font_sec hook, or when the choice is cancelled, nothing is written.
    const std::optional<FontChoice> yeni = font_sec ? font_sec(this, secim) : std::nullopt;
    if (!yeni) return true;
    if (!duzenleniyor(ds)) ds.Edit();
    // Writing only the changed parts leaves unset stored fields, such as a null name, as they
    // were.
    const FontChanges d = changedParts(secim, *yeni);  // only what the user changed
    if (d.color) f("F_COLOR_").setAsString(yazi_rengi_metni(yeni->color));
    if (d.family) f("F_NAME_").setAsString(yeni->font.family());
    if (d.size) f("F_SIZE_").setAsFloat(yeni->font.pointSizeF());
    if (d.bold) f("F_BOLD_").setAsBoolean(yeni->font.bold());
    if (d.italic) f("F_ITALIC_").setAsBoolean(yeni->font.italic());
    if (d.underline) f("F_UNDERLINE_").setAsBoolean(yeni->font.underline());
    if (d.strikeOut) f("F_STRIKEOUT_").setAsBoolean(yeni->font.strikeOut());
    // Posted at once, so the font is stored without the save button.
    ds.Post();
    // Redrawn from the stored fields, not from the dialog's choice.
    fontu_goster();
    return true;
  });
}

void Tbar_dzyn_detay_F::KaydetClick() {
  hatalari_yakala([this] {
    // The table to post is the one odaktaki_tablo gives for this dialog and the layout table.
    Dataset& ds = odaktaki_tablo(this, duzen_tablosu());
    // Pending typing goes into the records first, so that Post includes it.
    for (DataSource* k : {bar_bilgi_S, bar_dzyn_S, bar_dzyn_dty_S}) k->commitEdited();
    // Nothing is posted when the table is not being edited.
    if (duzenleniyor(ds)) ds.Post();
    return true;
  });
}

void Tbar_dzyn_detay_F::IptalClick() {
  hatalari_yakala([this] {
    Dataset& ds = odaktaki_tablo(this, duzen_tablosu());
    // Typing not yet written is taken back with the rest.
    for (DataSource* k : {bar_bilgi_S, bar_dzyn_S, bar_dzyn_dty_S}) k->commitEdited();
    // Only the table from odaktaki_tablo is cancelled.
    if (duzenleniyor(ds)) ds.Cancel();
    return true;
  });
}

void Tbar_dzyn_detay_F::done(int r) {
  // What is typed and not yet written goes into the records, which stay in editing.
  hatalari_yakala([this] {
    for (DataSource* k : {bar_bilgi_S, bar_dzyn_S, bar_dzyn_dty_S}) k->commitEdited();
    return true;
  });
  // Every close path, accept or reject, comes through here.
  QDialog::done(r);
}
