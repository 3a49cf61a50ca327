/*
 * The graphic object dialog for slots 31-40. tur sorts each slot into a picture, a symbol or a
 * shape. FormShow binds the size, position and kind-specific controls to the current records,
 * loads the object's file into the picture preview and shows only that kind's groups. Two
 * GrafikOnizleme previews follow the width and height as they are typed, and the shape preview
 * follows its four lists. While shown, the dialog registers itself in data_.resim_diyalogu and the
 * resim_diyalogu_acik flag; done or the destructor clears both. Kaydet and İptal post or cancel
 * the focused control's table, while closing only writes pending edits into the fields.
 */
#include "rsm_dzyn_detay_U.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

#include "grafik_onizleme.h"
#include "odaktaki_tablo.h"
#include "printing/renkler.h"
#include "printing/sekil_adlari.h"
#include "simge_sec_U.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "store/errors.h"
#include "store/prompter.h"
#include "ui/app/hata_yakala.h"
#include "ui/widgets/bound_controls.h"
#include "ui/widgets/number_editor.h"
#include "ui/widgets/data_source.h"

namespace {

bool duzenleniyor(const Dataset& ds) {
  return ds.State() == DatasetState::Edit || ds.State() == DatasetState::Insert;
}

// Edit is called only outside Edit and Insert, so an inserted record stays inserted.
void duzenle(Dataset& ds) {
  if (!duzenleniyor(ds)) ds.Edit();
}

QImage oku(const QString& yol) {
  // With auto-transform, a photo's orientation tag is applied. On any read error the result is a
  // null image.
  QImageReader r(yol);
  r.setAutoTransform(true);
  return r.read();
}

BoundLineEdit* sayi_kutusu(QWidget* sahip, const char* ad, bool ondalik) {
  auto* e = new BoundLineEdit(sahip);
  e->setObjectName(QLatin1String(ad));
  // Millimetres with decimals; pixels whole.
  makeNumberEditor(e, ondalik ? NumberFormat{} : NumberFormat{.decimals = 0, .negative = false});
  e->setMaximumWidth(80);
  return e;
}

// The captions of the two groups by kind.
struct Gorunum {
  const char* olcu;
  const char* yer;
};
// FormShow picks one of these three by the slot's kind and puts its texts on the size and position
// groups.
constexpr Gorunum resim_gorunumu{"Resmin Görüntüleneceği Alanın Ölçüsü", "Resmin Etiketteki Yeri"};
constexpr Gorunum simge_gorunumu{"Simgenin Görüntüleneceği Alanın Ölçüsü",
                                 "Simgenin Etiketteki Yeri"};
constexpr Gorunum sekil_gorunumu{"Grafiğin Görüntüleneceği Alanın Ölçüsü",
                                 "Grafiğin Etiketteki Yeri"};

QIcon renk_ornegi(const QColor& c) {
  // A 16 x 12 swatch of the colour, with a grey one-pixel frame along its edges.
  QPixmap p(16, 12);
  p.fill(c);
  QPainter r(&p);
  r.setPen(Qt::gray);
  r.drawRect(0, 0, 15, 11);
  return QIcon(p);
}

QString resim_suzgeci() {
  // The filter lists every format Qt can read here. For instance, with only png and jpg available
  // the result is "Resimler (*.png *.jpg);;Tüm Dosyalar (*)".
  QStringList desenler;
  for (const QByteArray& t : QImageReader::supportedImageFormats())
    desenler << QStringLiteral("*.") + QString::fromLatin1(t);
  return QStringLiteral("Resimler (%1);;Tüm Dosyalar (*)").arg(desenler.join(QLatin1Char(' ')));
}

}  // namespace

// Slots 34, 35 and 39 are shapes, and 36, 37 and 40 are symbols. Every other slot, such as 31-33
// and 38, falls to the picture case.
Trsm_dzyn_detay_F::Tur Trsm_dzyn_detay_F::tur(int slot) {
  switch (slot) {
    case 34:
    case 35:
    case 39:
      return Tur::Sekil;
    case 36:
    case 37:
    case 40:
      return Tur::Simge;
    default:
      return Tur::Resim;
  }
}

// The controls of all three kinds are built here. FormShow later hides those the slot does not
// use.
Trsm_dzyn_detay_F::Trsm_dzyn_detay_F(TData& data, int tag, QWidget* parent)
    : QDialog(parent), data_(data), tag_(tag) {
  setObjectName(QStringLiteral("rsm_dzyn_detay_F"));
  bar_bilgi_S = new DataSource(data_.bar_bilgi, this);
  bar_dzyn_dty_S = new DataSource(data_.bar_dzyn_dty, this);

  auto* ana = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  auto* sol = new QVBoxLayout;

  GroupBox_olcu = new QGroupBox(this);
  auto* ol = new QHBoxLayout(GroupBox_olcu);
  DBEdit_genislik = sayi_kutusu(GroupBox_olcu, "DBEdit_genislik", false);
  DBEdit_yukseklik = sayi_kutusu(GroupBox_olcu, "DBEdit_yukseklik", false);
  ol->addWidget(new QLabel(QStringLiteral("Genişlik:"), GroupBox_olcu));
  ol->addWidget(DBEdit_genislik);
  ol->addWidget(new QLabel(QStringLiteral("px."), GroupBox_olcu));
  ol->addSpacing(12);
  ol->addWidget(new QLabel(QStringLiteral("Yükseklik:"), GroupBox_olcu));
  ol->addWidget(DBEdit_yukseklik);
  ol->addWidget(new QLabel(QStringLiteral("px."), GroupBox_olcu));
  ol->addStretch();
  sol->addWidget(GroupBox_olcu);

  GroupBox_yer = new QGroupBox(this);
  auto* yl = new QHBoxLayout(GroupBox_yer);
  DBEdit_sol = sayi_kutusu(GroupBox_yer, "DBEdit_sol", true);
  DBEdit_ust = sayi_kutusu(GroupBox_yer, "DBEdit_ust", true);
  yl->addWidget(new QLabel(QStringLiteral("Sol Mesafe:"), GroupBox_yer));
  yl->addWidget(DBEdit_sol);
  yl->addWidget(new QLabel(QStringLiteral("mm."), GroupBox_yer));
  yl->addSpacing(12);
  yl->addWidget(new QLabel(QStringLiteral("Üst Mesafe:"), GroupBox_yer));
  yl->addWidget(DBEdit_ust);
  yl->addWidget(new QLabel(QStringLiteral("mm."), GroupBox_yer));
  yl->addStretch();
  sol->addWidget(GroupBox_yer);

  // The radio pair stores "True" for index 0 (fit to the area) and "False" for index 1 (own size)
  // in the STRECH_ field.
  DBRadioGroup_uzat = new BoundRadioGroup(QString(), this);
  DBRadioGroup_uzat->setObjectName(QStringLiteral("DBRadioGroup_uzat"));
  DBRadioGroup_uzat->setChoices({QStringLiteral("Ölçüye Sığdır"), QStringLiteral("Orjinal Boyut")},
                                {QStringLiteral("True"), QStringLiteral("False")});
  sol->addWidget(DBRadioGroup_uzat);
  Button_resim_sec = new QPushButton(QStringLiteral("Resim Seç"), this);
  Button_resim_sec->setObjectName(QStringLiteral("Button_resim_sec"));
  Button_simge_sec = new QPushButton(QStringLiteral("Simge Seç"), this);
  Button_simge_sec->setObjectName(QStringLiteral("Button_simge_sec"));
  for (QPushButton* b : {Button_resim_sec, Button_simge_sec}) {
    // Without auto-default, Enter in an editor cannot press a chooser button.
    b->setAutoDefault(false);
    sol->addWidget(b);
  }
  sol->addStretch();
  ust->addLayout(sol);

  Panel_resim = new QScrollArea(this);
  Panel_resim->setObjectName(QStringLiteral("Panel_resim"));
  Panel_resim->setMinimumSize(260, 220);
  Panel_resim->setBackgroundRole(QPalette::Dark);
  // The preview has no parent until setWidget, which hands it to the scroll area. The event filter
  // turns a click on it into a choose action.
  Image1 = new GrafikOnizleme;
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setCursor(Qt::PointingHandCursor);
  Image1->setToolTip(QStringLiteral("Resim Seçmek İçin Tıklayın.."));
  Image1->installEventFilter(this);
  Panel_resim->setWidget(Image1);
  ust->addWidget(Panel_resim, 1);

  GroupBox_grafik = new QGroupBox(QStringLiteral("Grafik Önizleme"), this);
  GroupBox_grafik->setObjectName(QStringLiteral("GroupBox_grafik"));
  auto* gl = new QHBoxLayout(GroupBox_grafik);
  auto* sekil_alani = new QScrollArea(GroupBox_grafik);
  sekil_alani->setMinimumSize(180, 180);
  sekil_alani->setBackgroundRole(QPalette::Dark);
  Shape1 = new GrafikOnizleme;
  Shape1->setObjectName(QStringLiteral("Shape1"));
  // The shape preview starts as a black, solid, one-pixel rectangle until FormShow reads the
  // record.
  Shape1->sekil_ver(SekilTuru::Dikdortgen, Qt::SolidLine, 1, Qt::black);
  sekil_alani->setWidget(Shape1);
  gl->addWidget(sekil_alani, 1);
  auto* listeler = new QFormLayout;
  DBComboBox_sekil = new BoundComboBox(GroupBox_grafik);
  DBComboBox_sekil->setObjectName(QStringLiteral("DBComboBox_sekil"));
  DBComboBox_sekil->setChoices(sekil_listesi_adlari(), sekil_listesi_degerleri());
  DBComboBox_stil = new BoundComboBox(GroupBox_grafik);
  DBComboBox_stil->setObjectName(QStringLiteral("DBComboBox_stil"));
  DBComboBox_stil->setChoices(kalem_listesi_adlari(), kalem_listesi_degerleri());
  DBComboBox_kalinlik = new BoundComboBox(GroupBox_grafik);
  DBComboBox_kalinlik->setObjectName(QStringLiteral("DBComboBox_kalinlik"));
  QStringList kalinliklar;
  for (int i = 1; i <= 10; ++i) kalinliklar << QString::number(i);
  DBComboBox_kalinlik->setChoices(kalinliklar);
  ColorBox_renk = new QComboBox(GroupBox_grafik);
  ColorBox_renk->setObjectName(QStringLiteral("ColorBox_renk"));
  for (const auto& [ad, renk] : standart_renkler())
    ColorBox_renk->addItem(renk_ornegi(renk), ad.mid(2), renk);  // "clRed" shows "Red"
  // The hidden editor keeps the RENK_ binding. The visible colour list writes the field through
  // RenkChange.
  DBEdit_renk = new BoundLineEdit(GroupBox_grafik);
  DBEdit_renk->setObjectName(QStringLiteral("DBEdit_renk"));
  DBEdit_renk->hide();
  listeler->addRow(QStringLiteral("Şekil :"), DBComboBox_sekil);
  listeler->addRow(QStringLiteral("Çizgi Stili :"), DBComboBox_stil);
  listeler->addRow(QStringLiteral("Çizgi Kalınlığı :"), DBComboBox_kalinlik);
  listeler->addRow(QStringLiteral("Renk :"), ColorBox_renk);
  gl->addLayout(listeler);
  ust->addWidget(GroupBox_grafik, 1);
  ana->addLayout(ust, 1);

  const KayitDugmeleri dugmeler = kayit_dugmelerini_ekle(this, ana);
  Button_kaydet = dugmeler.kaydet;
  Button_iptal = dugmeler.iptal;
  Button_cikis = dugmeler.cikis;

  guvenli_baglan(Button_resim_sec, &QPushButton::clicked, this, &Trsm_dzyn_detay_F::ResimSecClick);
  guvenli_baglan(Button_simge_sec, &QPushButton::clicked, this, &Trsm_dzyn_detay_F::SimgeSecClick);
  guvenli_baglan(Button_kaydet, &QPushButton::clicked, this, &Trsm_dzyn_detay_F::KaydetClick);
  guvenli_baglan(Button_iptal, &QPushButton::clicked, this, &Trsm_dzyn_detay_F::IptalClick);
  guvenli_baglan(Button_cikis, &QPushButton::clicked, this, &QDialog::reject);
  // Both buttons report toggles, and the handler reads the checked index. Whichever fires, the
  // picture's fit follows the current choice.
  for (QAbstractButton* b : {DBRadioGroup_uzat->button(0), DBRadioGroup_uzat->button(1)})
    guvenli_baglan(b, &QAbstractButton::toggled, this,
                   [this] { Image1->uzat(DBRadioGroup_uzat->checkedIndex() == 0); });
  // textChanged fires on every keystroke and on the binding's own updates, so the previews follow
  // both.
  guvenli_baglan(DBEdit_genislik, &QLineEdit::textChanged, this,
                 [this] { olcu_editorden(DBEdit_genislik, true); });
  guvenli_baglan(DBEdit_yukseklik, &QLineEdit::textChanged, this,
                 [this] { olcu_editorden(DBEdit_yukseklik, false); });
  for (QComboBox* c : {static_cast<QComboBox*>(DBComboBox_sekil),
                       static_cast<QComboBox*>(DBComboBox_stil),
                       static_cast<QComboBox*>(DBComboBox_kalinlik), ColorBox_renk})
    guvenli_baglan(c, &QComboBox::currentIndexChanged, this,
                   &Trsm_dzyn_detay_F::sekil_onizlemesini_guncelle);
  // This connection is made after the preview connection above, so a colour change first redraws
  // the shape and then writes RENK_.
  guvenli_baglan(ColorBox_renk, &QComboBox::currentIndexChanged, this,
                 &Trsm_dzyn_detay_F::RenkChange);
}

Trsm_dzyn_detay_F::~Trsm_dzyn_detay_F() {
  // The flags are cleared here too, for a dialog destroyed without passing through done.
  kapat_bayraklari();
}

QString Trsm_dzyn_detay_F::alan(const char* ad) const {
  // For example, "SOL_" with tag 35 gives "SOL_35".
  return QLatin1String(ad) + QString::number(tag_);
}

void Trsm_dzyn_detay_F::kapat_bayraklari() {
  // Only the dialog that is still registered clears the flags, so a later dialog's registration
  // stays intact.
  if (data_.resim_diyalogu != this) return;
  data_.resim_diyalogu = nullptr;
  resim_diyalogu_acik = false;
}

void Trsm_dzyn_detay_F::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (acildi_) return;
  acildi_ = true;
  hatalari_yakala([this] {
    FormShow();
    return true;
  });
}

void Trsm_dzyn_detay_F::FormShow() {
  if (parentWidget()) setWindowTitle(parentWidget()->window()->windowTitle());
  // Setting the colour list during the show must not write RENK_ back, so RenkChange is muted
  // until the guard below leaves scope.
  renk_sessiz_ = true;
  struct Ac {
    bool& b;
    ~Ac() { b = false; }  // also after an error
  } ac{renk_sessiz_};
  // The dialog registers itself before any binding or file loading happens.
  resim_diyalogu_acik = true;
  data_.resim_diyalogu = this;

  const Tur t = tur(tag_);
  Dataset& dt = data_.bar_dzyn_dty;
  Dataset& bb = data_.bar_bilgi;
  DBEdit_genislik->bind(*bar_dzyn_dty_S, alan("GENISLIK_"));
  DBEdit_yukseklik->bind(*bar_dzyn_dty_S, alan("YUKSEKLIK_"));
  DBEdit_sol->bind(*bar_dzyn_dty_S, alan("SOL_"));
  DBEdit_ust->bind(*bar_dzyn_dty_S, alan("UST_"));
  if (t == Tur::Sekil) {
    // Slot 39's shape kind lives in the barcode record; every other shape's kind lives in the
    // detail record.
    DBComboBox_sekil->bind(tag_ == 39 ? *bar_bilgi_S : *bar_dzyn_dty_S, alan("SHAPE_"));
    DBComboBox_stil->bind(*bar_dzyn_dty_S, alan("STYLE_"));
    DBComboBox_kalinlik->bind(*bar_dzyn_dty_S, alan("KALINLIK_"));
    DBEdit_renk->bind(*bar_dzyn_dty_S, alan("RENK_"));
  } else {
    DBRadioGroup_uzat->bind(*bar_dzyn_dty_S, alan("STRECH_"));
  }

  // The object's current file, when there is one.
  QString dosya;
  if (t == Tur::Resim && dt.Active() && bb.Active()) {
    // Slot 38 reads its path from the barcode record (Resim_Yolu_38). Slot 32 reads Resim_Yolu_32
    // from the detail record.
    dosya = (tag_ == 38 ? bb : dt).FieldByName(alan("Resim_Yolu_")).AsString();
  } else if (t == Tur::Simge && dt.Active() && bb.Active()) {
    const QString ad = (tag_ == 40 ? bb : dt).FieldByName(alan("SEMBOL_ADI_")).AsString();
    // A symbol name is used only when simge_adi_gecerli accepts it, and it is then looked up in
    // the symbol folder.
    if (simge_adi_gecerli(ad)) dosya = QDir(simge_dizini()).filePath(ad);
  }
  // A missing or non-file path leaves the picture preview empty.
  if (!dosya.isEmpty() && QFileInfo(dosya).isFile()) Image1->resim_ver(oku(dosya));

  // An empty RENK_ selects black.
  if (t == Tur::Sekil && dt.Active()) renk_sec(dt.FieldByName(alan("RENK_")).AsString());

  const Gorunum& g = t == Tur::Resim   ? resim_gorunumu
                     : t == Tur::Simge ? simge_gorunumu
                                       : sekil_gorunumu;
  GroupBox_olcu->setTitle(QString::fromUtf8(g.olcu));
  GroupBox_yer->setTitle(QString::fromUtf8(g.yer));
  Panel_resim->setVisible(t != Tur::Sekil);
  DBRadioGroup_uzat->setVisible(t != Tur::Sekil);
  // "Simge Seç" takes the place of "Resim Seç".
  Button_resim_sec->setVisible(t == Tur::Resim);
  Button_simge_sec->setVisible(t == Tur::Simge);
  GroupBox_grafik->setVisible(t == Tur::Sekil);
  // The fit choice comes from the radio as the binding has just set it.
  Image1->uzat(DBRadioGroup_uzat->checkedIndex() == 0);
  sekil_onizlemesini_guncelle();

  // A new object starts at 60 x 60 pixels.
  if (dt.Active()) {
    // Each null dimension is set to 60, with the record put into edit first. For example, a null
    // width and a height of 40 become 60 x 40.
    for (const char* a : {"GENISLIK_", "YUKSEKLIK_"}) {
      Field& f = dt.FieldByName(alan(a));
      if (!f.IsNull()) continue;
      duzenle(dt);
      f.setAsInteger(60);
    }
    // The previews take their sizes and fit from the fields only after the defaults are written.
    onizleme_olcusunu_al(Olcu::Genislik);
    onizleme_olcusunu_al(Olcu::Yukseklik);
    onizleme_olcusunu_al(Olcu::Uzat);
  }
}

// Sets one dimension of both previews from its field and keeps the other. For example, with 60 x
// 60 previews and GENISLIK_ = 120, both become 120 x 60. A null field leaves the previews as they
// are.
void Trsm_dzyn_detay_F::onizleme_olcusunu_al(Olcu olcu) {
  Dataset& dt = data_.bar_dzyn_dty;
  if (!dt.Active()) return;
  switch (olcu) {
    case Olcu::Genislik:
    case Olcu::Yukseklik: {
      const bool genislik = olcu == Olcu::Genislik;
      const Field& f = dt.FieldByName(alan(genislik ? "GENISLIK_" : "YUKSEKLIK_"));
      if (f.IsNull()) return;
      const int px = static_cast<int>(f.AsInteger());
      for (GrafikOnizleme* o : {Image1, Shape1}) {
        const QSize s = o->boyut();
        o->boyut_ver(genislik ? px : s.width(), genislik ? s.height() : px);
      }
      break;
    }
    case Olcu::Uzat:
      // Shapes have no fit choice, so only the picture preview reads STRECH_.
      if (tur(tag_) != Tur::Sekil) Image1->uzat(dt.FieldByName(alan("STRECH_")).AsBoolean());
      break;
  }
}

// "Genişlik:" or "Yükseklik:" changed as the user types: the previews follow at once; the other
// dimension stays.
void Trsm_dzyn_detay_F::olcu_editorden(BoundLineEdit* e, bool genislik) {
  // Text that is not a whole number, such as an empty box, leaves the last size. Typing "1", "12",
  // "120" resizes the previews three times.
  bool ok = false;
  const int px = e->text().toInt(&ok);
  if (!ok) return;
  for (GrafikOnizleme* o : {Image1, Shape1}) {
    const QSize s = o->boyut();
    o->boyut_ver(genislik ? px : s.width(), genislik ? s.height() : px);
  }
}

void Trsm_dzyn_detay_F::renk_sec(const QString& renk) {
  // An empty or unknown colour name falls back to black.
  const QColor c = renk.isEmpty() ? QColor(Qt::black) : renk_adi(renk).value_or(Qt::black);
  int i = ColorBox_renk->findData(c);
  if (i < 0) {
    // A colour of its own, outside the standard list.
    ColorBox_renk->addItem(renk_ornegi(c), c.name(), c);
    i = ColorBox_renk->count() - 1;
  }
  ColorBox_renk->setCurrentIndex(i);
}

void Trsm_dzyn_detay_F::sekil_onizlemesini_guncelle() {
  // The previews use the lists' current values. Thickness is the list text "1"-"10"; an empty text
  // gives 0, which sekil_ver raises to 1. With no colour item, black is used.
  const QVariant renk = ColorBox_renk->currentData();
  Shape1->sekil_ver(sekil_turu(DBComboBox_sekil->value().toString()),
                    kalem_stili(DBComboBox_stil->value().toString()),
                    DBComboBox_kalinlik->currentText().toInt(),
                    renk.isValid() ? renk.value<QColor>() : QColor(Qt::black));
}

void Trsm_dzyn_detay_F::RenkChange() {
  // The colour is written only for shapes, and not while FormShow sets the list.
  if (renk_sessiz_ || tur(tag_) != Tur::Sekil) return;
  hatalari_yakala([this] {
    Dataset& dt = data_.bar_dzyn_dty;
    const QVariant renk = ColorBox_renk->currentData();
    // Without an active detail record or a colour item, nothing is written.
    if (!dt.Active() || !renk.isValid()) return false;
    duzenle(dt);
    dt.FieldByName(alan("RENK_")).setAsString(yazi_rengi_metni(renk.value<QColor>()));
    return true;
  });
}

void Trsm_dzyn_detay_F::onizleme_resmi_ver(const QImage& resim) {
  Image1->resim_ver(resim);
  // The fit is applied again from the radio, so a new picture matches the current choice.
  Image1->uzat(DBRadioGroup_uzat->checkedIndex() == 0);
}

void Trsm_dzyn_detay_F::ResimSecClick() {
  if (tur(tag_) != Tur::Resim) return;
  hatalari_yakala([this] {
    const QString dosya =
        prompter().openFile(QStringLiteral("Resim Seç"), resim_dizini(), resim_suzgeci());
    // A cancelled file dialog returns an empty path and changes nothing.
    if (dosya.isEmpty()) return false;
    const QImage resim = oku(dosya);
    // An unreadable file throws before any record is put into edit.
    if (resim.isNull())
      throw DatabaseError(QStringLiteral("Seçilen dosya bir resim olarak açılamadı:\r%1")
                              .arg(QDir::toNativeSeparators(dosya)));
    Dataset& dt = data_.bar_dzyn_dty;
    duzenle(dt);
    onizleme_resmi_ver(resim);
    const QString yol = QFileInfo(dosya).absoluteFilePath();
    // Slot 38's path goes into the barcode record and is posted at once. Other slots only set the
    // field, which stays unposted until Kaydet.
    if (tag_ == 38) {
      // The record's own picture is stored at once.
      Dataset& bb = data_.bar_bilgi;
      duzenle(bb);
      bb.FieldByName(QStringLiteral("Resim_Yolu_38")).setAsString(yol);
      bb.Post();
    } else {
      dt.FieldByName(alan("Resim_Yolu_")).setAsString(yol);
    }
    return true;
  });
}

void Trsm_dzyn_detay_F::SimgeSecClick() {
  if (tur(tag_) != Tur::Simge) return;
  Tsimge_sec_F secici(data_, tag_, simge_dizini(), this);
  // The chooser passes each picture it selects back through this callback, and the preview shows
  // it.
  secici.resim_secildi = [this](const QImage& r) { onizleme_resmi_ver(r); };
  secici.exec();
}

void Trsm_dzyn_detay_F::KaydetClick() {
  hatalari_yakala([this] {
    // The target dataset is found before the commits. For example, with focus in DBComboBox_sekil
    // on slot 39, bar_bilgi is posted and the detail record stays in edit.
    Dataset& ds = odaktaki_tablo(this, data_.bar_dzyn_dty);
    for (DataSource* k : {bar_bilgi_S, bar_dzyn_dty_S}) k->commitEdited();
    if (duzenleniyor(ds)) ds.Post();
    return true;
  });
}

void Trsm_dzyn_detay_F::IptalClick() {
  hatalari_yakala([this] {
    Dataset& ds = odaktaki_tablo(this, data_.bar_dzyn_dty);
    // Typed text is committed first, so Cancel discards it together with the record's other
    // changes.
    for (DataSource* k : {bar_bilgi_S, bar_dzyn_dty_S}) k->commitEdited();
    if (duzenleniyor(ds)) ds.Cancel();
    return true;
  });
}

bool Trsm_dzyn_detay_F::eventFilter(QObject* o, QEvent* e) {
  // Releasing a mouse button over the picture preview opens the chooser of the slot's kind. The
  // event is consumed either way.
  if (o == Image1 && e->type() == QEvent::MouseButtonRelease) {
    if (tur(tag_) == Tur::Simge)
      SimgeSecClick();
    else
      ResimSecClick();
    return true;
  }
  return QDialog::eventFilter(o, e);
}

void Trsm_dzyn_detay_F::done(int r) {
  // Closing writes pending edits into the fields but posts nothing. hatalari_yakala's result is
  // not checked, so the dialog closes even when this step reports failure.
  hatalari_yakala([this] {
    for (DataSource* k : {bar_bilgi_S, bar_dzyn_dty_S}) k->commitEdited();
    return true;
  });
  // The flags are cleared before the base done ends the dialog.
  kapat_bayraklari();
  QDialog::done(r);
}
