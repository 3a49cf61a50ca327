// The parts of the label card: right-hand menu, record area, section buttons, the text, picture
// and design sections, the preview area and the actions. Handlers are in bar_kart_U.cpp.
#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "bar_kart_U.h"
#include "etiket_onizleme.h"
#include "onizleme_alani.h"
#include "printing/barkod_cizimi.h"
#include "printing/kagit.h"
#include "stok_secici.h"
#include "store/barkod_kurallari.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "surukle_birak.h"
#include "ui/excel/excel_giris_paneli.h"
#include "ui/widgets/bound_controls.h"
#include "ui/widgets/number_editor.h"
#include "ui/widgets/data_source.h"

namespace {

// The group letters of the Turkish alphabet.
const QStringList gruplar{"A", "B", "C", "Ç", "D", "E", "F", "G", "Ğ", "H", "I", "İ", "J", "K", "L",
                          "M", "N", "O", "Ö", "P", "R", "S", "Ş", "T", "U", "Ü", "V", "Y", "Z"};

// The shape lists show names and store the shape values.
const QStringList sekilAdlari{"Daire",          "Yatay Çizgi",        "Dikdörtgen",
                              "İki Yana Çizgi", "Yukarı Aşağı Çizgi", "Dikey Çizgi"};
// Both lists are read by index: the shape combo shows the name at position i and stores the value
// at the same position. Adding, removing or reordering a shape must be done in both lists at once,
// or the stored value will no longer match the name the user picked.
const QStringList sekilDegerleri{"qrsCircle",       "qrsHorLine",      "qrsRectangle",
                                 "qrsRightAndLeft", "qrsTopAndBottom", "qrsVertLine"};

// Returns the whole numbers from ilk to son inclusive as decimal strings, in ascending order. For
// example, sayilar(1, 15) gives the 15 items "1" to "15". When ilk is greater than son the loop
// never runs and the list is empty.
QStringList sayilar(int ilk, int son) {
  QStringList l;
  for (int i = ilk; i <= son; ++i) l << QString::number(i);
  return l;
}


// Every section and region frame goes through here. The frame takes the product's component name
// as its object name, the same name as the member field it is stored in, and is drawn as a styled
// panel.
QFrame* cerceve(QWidget* sahip, const QString& ad) {
  auto* f = new QFrame(sahip);
  f->setObjectName(ad);
  f->setFrameShape(QFrame::StyledPanel);
  return f;
}

// The graphic rows: slot, caption, enable field, editor field, editor's table (0 design detail,
// 1 barcode record), editor kind, the button's hint.
enum class Duzenleyici { Yol, Sekil, Simge };
// The editor's data source follows kayitta: the barcode record when true, the design's detail
// record when false. The enable field named by anahtar is always bound to the design record
// itself, whatever kayitta says.
struct ResimSatiri {
  int slot;
  const char* baslik;
  const char* anahtar;
  const char* alan;
  bool kayitta;
  Duzenleyici tur;
};
// The slots run 31 to 40 in ascending order, and kayitta is true exactly on 38 to 40.
// resim_bolumu_kur places each row on a tab by its slot alone: 31 to 37 go to the design tab and
// 38 to 40 to the label tab. A new row's slot therefore decides its tab, and the slot must stay
// below the 41 entries of satirlar_.
constexpr ResimSatiri resimSatirlari[] = {
    {31, "Dizayna Logo Ekle -1", "Rsm_Ekle_31", "Resim_Yolu_31", false, Duzenleyici::Yol},
    {32, "Dizayna Resim Ekle -2", "Rsm_Ekle_32", "Resim_Yolu_32", false, Duzenleyici::Yol},
    {33, "Dizayna Resim Ekle -3", "Rsm_Ekle_33", "Resim_Yolu_33", false, Duzenleyici::Yol},
    {34, "Dizayna Şekil Ekle -4", "Rsm_Ekle_34_Grafik", "SHAPE_34", false, Duzenleyici::Sekil},
    {35, "Dizayna Şekil Ekle -5", "Rsm_Ekle_35_Grafik", "SHAPE_35", false, Duzenleyici::Sekil},
    {36, "Dizayna Simge Ekle -6", "Rsm_Ekle_36_Simge", "SEMBOL_ADI_36", false, Duzenleyici::Simge},
    {37, "Dizayna Simge Ekle -7", "Rsm_Ekle_37_Simge", "SEMBOL_ADI_37", false, Duzenleyici::Simge},
    {38, "Etikete Resim Ekle -8", "Rsm_Ekle_38_Ozel", "Resim_Yolu_38", true, Duzenleyici::Yol},
    {39, "Etikete Şekil Ekle -9", "Rsm_Ekle_39_Grafik_Ozel", "SHAPE_39", true, Duzenleyici::Sekil},
    {40, "Etikete Simge Ekle -10", "Rsm_Ekle_40_Simge_Ozel", "SEMBOL_ADI_40", true,
     Duzenleyici::Simge},
};

// Yol leaves the switch through its break, so the picture hint is returned for paths. It is also
// the result for any value the switch does not list.
const char* dugme_ipucu(Duzenleyici t) {
  switch (t) {
    case Duzenleyici::Sekil:
      return "Şekil Rengi ve Özellikleri İçin Tıklayın..";
    case Duzenleyici::Simge:
      return "Simge Yüklemek ve Özellikleri İçin Tıklayın..";
    case Duzenleyici::Yol:
      break;
  }
  return "Resim Yüklemek ve Özellikleri İçin Tıklayın..";
}

// This is the small "..." settings button of an object row; the caller connects it to the row's
// dialog.
QToolButton* ayar_dugmesi(QWidget* sahip, const QString& ad, const QString& ipucu) {
  auto* b = new QToolButton(sahip);
  b->setObjectName(ad);
  b->setText(QStringLiteral("..."));
  b->setToolTip(ipucu);
  return b;
}

// A plain push button with no connections. Every caller connects its click itself.
QPushButton* dugme(const QString& yazi, QWidget* sahip) {
  return new QPushButton(yazi, sahip);
}

// A button whose long caption wraps onto two lines, so the right-hand menu stays narrow.
QPushButton* sarmali_dugme(const QString& yazi, QWidget* sahip) {
  // A QPushButton's own text does not wrap, so the caption goes on a word-wrapping child label
  // instead. The button itself gets no text, and its accessible name carries the caption.
  auto* b = new QPushButton(sahip);
  b->setAccessibleName(yazi);
  auto* etiket = new QLabel(yazi, b);
  etiket->setWordWrap(true);
  etiket->setAlignment(Qt::AlignCenter);
  // Clicks pass through the label to the button underneath, so the whole face of the button stays
  // clickable.
  etiket->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* l = new QHBoxLayout(b);
  l->setContentsMargins(6, 4, 6, 4);
  l->addWidget(etiket);
  // The height fits two lines of the label's font plus the layout's top and bottom margins and
  // some spare room. For a font height of 16 px this gives 2 × 16 + 14 = 46 px.
  b->setMinimumHeight(2 * etiket->fontMetrics().height() + 14);
  return b;
}

}  // namespace

// The left column holds the design selector, the record area, and below them a row made of the
// section buttons, the scrolling section box and the scrolling preview. The right-hand menu sits
// beside this column. The record and section builders dereference bar_bilgi_S, bar_dzyn_S and
// bar_dzyn_dty_S, so those data sources must exist before this runs.
void Tbar_kart_F::bolumleri_kur() {
  auto* sol = new QVBoxLayout;

  auto* ust = new QHBoxLayout;
  auto* aktif = new QLabel(QStringLiteral("Aktif Dizayn : "), this);
  QFont kalin = aktif->font();
  kalin.setBold(true);
  aktif->setFont(kalin);
  ComboBox_dizaynadi = new QComboBox(this);
  ComboBox_dizaynadi->setObjectName(QStringLiteral("ComboBox_dizaynadi"));
  ComboBox_dizaynadi->setMinimumWidth(220);
  ust->addWidget(aktif);
  ust->addWidget(ComboBox_dizaynadi);
  ust->addStretch();
  sol->addLayout(ust);
  sol->addWidget(kayit_alani_kur());

  auto* alt = new QHBoxLayout;
  alt->addWidget(bolum_dugmeleri_kur(), 0, Qt::AlignTop);
  // One section shows at a time; on a short screen it scrolls rather than push the card's
  // bottom (and the right-hand menu) off the screen.
  auto* bolum_kutusu = new QWidget(this);
  auto* bolumler = new QVBoxLayout(bolum_kutusu);
  bolumler->setContentsMargins(0, 0, 0, 0);
  // The braced list calls all three section builders before the loop body runs, so
  // Panel_yaziekle_alt is already assigned when the visibility test compares against it.
  for (QWidget* b : {yazi_bolumu_kur(), resim_bolumu_kur(), dizayn_bolumu_kur()}) {
    b->setParent(bolum_kutusu);
    b->setMinimumWidth(600);  // the design tabs' captions in full
    // Only the text section starts visible. Switching to another section is done by the handlers.
    b->setVisible(b == Panel_yaziekle_alt);
    bolumler->addWidget(b);
  }
  bolumler->addStretch();
  auto* bolum_kaydirma = new QScrollArea(this);
  bolum_kaydirma->setObjectName(QStringLiteral("bolum_kaydirma"));
  bolum_kaydirma->setWidget(bolum_kutusu);
  bolum_kaydirma->setWidgetResizable(true);
  bolum_kaydirma->setFrameShape(QFrame::NoFrame);
  bolum_kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The horizontal scroll bar is off, so the scroll area must be wide enough for the widest
  // section plus the vertical scroll bar. Otherwise the scroll bar would cover the right edge of
  // the sections when it appears.
  bolum_kaydirma->setMinimumWidth(
      bolum_kutusu->minimumSizeHint().width() +
      bolum_kaydirma->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bolum_kaydirma));
  alt->addWidget(bolum_kaydirma);
  // Panel12 and the two barcode pointers are taken from the preview area, which creates and owns
  // them. The card's fields only alias them.
  Panel_onizleme_alt = new OnizlemeAlani(this);
  Panel12 = Panel_onizleme_alt->Panel12;
  FTQRBarcode_Onizleme = Panel12->barkod();
  FTQRBarcode_Onizleme_yatay_sablon = Panel_onizleme_alt->yatay_sablon;
  // A large label pushes the page preview down; the area scrolls rather than cut it off.
  auto* kaydirma = new QScrollArea(this);
  kaydirma->setWidget(Panel_onizleme_alt);
  kaydirma->setWidgetResizable(true);
  kaydirma->setFrameShape(QFrame::NoFrame);
  // Stretch factor 1 gives the preview all the width that the section buttons and the section box
  // do not need.
  alt->addWidget(kaydirma, 1);
  sol->addLayout(alt, 1);

  // Lies over the whole card, outside the layout, when FormShow shows it.
  GroupBox_excelgiris_1 = new ExcelGirisPaneli(data_, this);
  // Hidden from the start. Being a child of the card but outside every layout, it takes no space
  // until it is shown over the card.
  GroupBox_excelgiris_1->hide();

  // Installing this layout on the card makes the left column take the spare width, while the
  // fixed-width menu keeps 160 px.
  auto* ana = new QHBoxLayout(this);
  ana->addLayout(sol, 1);
  ana->addWidget(sag_menu_kur());
}

// The menu has a fixed width of 160 px, which is why the help buttons wrap their captions. The
// exit button is wired to QDialog::reject, and calling through that pointer still reaches the
// card's own reject override by virtual dispatch.
QWidget* Tbar_kart_F::sag_menu_kur() {
  Panel_sagmenu = cerceve(this, QStringLiteral("Panel_sagmenu"));
  auto* l = new QVBoxLayout(Panel_sagmenu);
  Button_yazdir = dugme(QStringLiteral("YAZDIR"), Panel_sagmenu);
  Button_yazdir->setMinimumHeight(48);
  QFont f = Button_yazdir->font();
  f.setBold(true);
  // The print button's font is bold and scaled to 1.3 times its point size, so a 9 pt font becomes
  // 11.7 pt.
  f.setPointSizeF(f.pointSizeF() * 1.3);
  Button_yazdir->setFont(f);
  Button_cikis = dugme(QStringLiteral("Çıkış"), Panel_sagmenu);
  Button_cikis->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Button_dizayn_yardim =
      sarmali_dugme(QStringLiteral("Programda Dizayn Nasıl Yapılır?"), Panel_sagmenu);
  Button_yazici_yardim =
      sarmali_dugme(QStringLiteral("Barkod Yazıcıda Dizayn Nasıl Yapılır?"), Panel_sagmenu);
  Button_sss = sarmali_dugme(QStringLiteral("Sık Sorulan Sorular"), Panel_sagmenu);
  Panel_sagmenu->setFixedWidth(160);
  l->addWidget(Button_yazdir);
  l->addWidget(Button_cikis);
  l->addSpacing(24);
  l->addWidget(Button_dizayn_yardim);
  l->addWidget(Button_yazici_yardim);
  l->addWidget(Button_sss);
  l->addStretch();
  connect(Button_yazdir, &QPushButton::clicked, this, &Tbar_kart_F::YazdirClick);
  connect(Button_cikis, &QPushButton::clicked, this, &QDialog::reject);
  // The three indices 0, 1 and 2 are the page numbers that YardimClick and yardim_sayfasi expect:
  // design, barcode printer and questions.
  connect(Button_dizayn_yardim, &QPushButton::clicked, this, [this] { YardimClick(0); });
  connect(Button_yazici_yardim, &QPushButton::clicked, this, [this] { YardimClick(1); });
  connect(Button_sss, &QPushButton::clicked, this, [this] { YardimClick(2); });
  return Panel_sagmenu;
}

// The grid has three rows: the warning on row 0 across all six columns, then number, format and
// search on row 1, then the record buttons on row 2. Column 5 is empty and takes the stretch, so
// the controls keep their natural widths at the left.
QWidget* Tbar_kart_F::kayit_alani_kur() {
  Panel_barki = cerceve(this, QStringLiteral("Panel_barki"));
  auto* l = new QGridLayout(Panel_barki);

  Label_uyari = new QLabel(Panel_barki);
  Label_uyari->setObjectName(QStringLiteral("Label_uyari"));
  Label_uyari->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
  Label_uyari->setMinimumHeight(Label_uyari->fontMetrics().height() + 4);
  Label_uyari->hide();
  QSizePolicy sp = Label_uyari->sizePolicy();
  sp.setRetainSizeWhenHidden(true);  // the blinking does not move the controls below
  Label_uyari->setSizePolicy(sp);
  // A 300 ms timer that is created here but not started. Its timeout goes to Timer1Timer, and the
  // starting and stopping happen in the handlers.
  Timer1 = new QTimer(this);
  Timer1->setInterval(300);

  DBEdit_Numarasi = new BoundLineEdit(Panel_barki);
  DBEdit_Numarasi->setObjectName(QStringLiteral("DBEdit_Numarasi"));
  // Each keystroke is written into the record's Numarasi field at once, rather than only when the
  // editor is left.
  DBEdit_Numarasi->setCommitPolicy(BoundLineEdit::Commit::OnEveryEdit);
  DBEdit_Numarasi->setCommitFlag(&numara_yaziliyor);
  DBEdit_Numarasi->bind(*bar_bilgi_S, QStringLiteral("Numarasi"));
  DBEdit_Numarasi->setMinimumWidth(200);
  RxDBComboBox_Formati = new BoundComboBox(Panel_barki);
  RxDBComboBox_Formati->setObjectName(QStringLiteral("RxDBComboBox_Formati"));
  // The format combo offers barkod_formatlari and stores the chosen entry in Formati.
  RxDBComboBox_Formati->setChoices(barkod_formatlari);
  RxDBComboBox_Formati->bind(*bar_bilgi_S, QStringLiteral("Formati"));
  Button_barkod_ara = dugme(QString(), Panel_barki);
  Button_barkod_ara->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  Button_barkod_ara->setToolTip(QStringLiteral("Barkod Bul"));

  Button_yeni_barkod = dugme(QStringLiteral("Yeni Barkod"), Panel_barki);
  Button_kaydet = dugme(QStringLiteral("Değişikliği Kaydet"), Panel_barki);
  Button_iptal = dugme(QStringLiteral("Iptal"), Panel_barki);
  Button_sil = dugme(QStringLiteral("Barkodu Sil"), Panel_barki);

  l->addWidget(Label_uyari, 0, 0, 1, 6);
  l->addWidget(new QLabel(QStringLiteral("BARKOD NO:"), Panel_barki), 1, 0);
  l->addWidget(DBEdit_Numarasi, 1, 1);
  l->addWidget(new QLabel(QStringLiteral("FORMATI:"), Panel_barki), 1, 2);
  l->addWidget(RxDBComboBox_Formati, 1, 3);
  l->addWidget(Button_barkod_ara, 1, 4);
  auto* dugmeler = new QHBoxLayout;
  for (QPushButton* b : {Button_yeni_barkod, Button_kaydet, Button_iptal, Button_sil})
    dugmeler->addWidget(b);
  dugmeler->addStretch();
  l->addLayout(dugmeler, 2, 0, 1, 6);
  l->setColumnStretch(5, 1);

  connect(Timer1, &QTimer::timeout, this, &Tbar_kart_F::Timer1Timer);
  connect(Button_barkod_ara, &QPushButton::clicked, this, &Tbar_kart_F::BarkodAraClick);
  connect(Button_yeni_barkod, &QPushButton::clicked, this, &Tbar_kart_F::barkod_ekle);
  connect(Button_kaydet, &QPushButton::clicked, this, &Tbar_kart_F::barkod_kaydet);
  connect(Button_iptal, &QPushButton::clicked, this, &Tbar_kart_F::barkod_iptal);
  connect(Button_sil, &QPushButton::clicked, this, &Tbar_kart_F::barkod_sil);
  return Panel_barki;
}

// The table holds references to the card's member pointers, so the loop fills Panel_YAZIEKLE,
// oxButton_yaziekle and the rest directly. Of the four entries, the first three switch sections
// and the fourth, "DİZAYN BUL", runs the design search.
QWidget* Tbar_kart_F::bolum_dugmeleri_kur() {
  auto* w = new QWidget(this);
  auto* l = new QVBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  struct Bolum {
    QFrame*& panel;
    QToolButton*& dugme;
    const char* ad;
    const char* yazi;
    QStyle::StandardPixmap resim;
    void (Tbar_kart_F::*tik)();
  };
  const Bolum bolumler[] = {
      {Panel_YAZIEKLE, oxButton_yaziekle, "Panel_YAZIEKLE", "YAZI EKLE",
       QStyle::SP_FileDialogDetailedView, &Tbar_kart_F::Panel_YAZIEKLEClick},
      {Panel_RESIMEKLE, oxButton_resimekle, "Panel_RESIMEKLE", "RESİM EKLE", QStyle::SP_DirIcon,
       &Tbar_kart_F::Panel_RESIMEKLEClick},
      {Panel_DIZAYN, oxButton_dizayn, "Panel_DIZAYN", "DIZAYN", QStyle::SP_FileDialogListView,
       &Tbar_kart_F::Panel_DIZAYNClick},
      {Panel3, oxButton_dizaynara, "Panel3", "DİZAYN BUL", QStyle::SP_FileDialogContentsView,
       &Tbar_kart_F::DizaynAraClick},
  };
  for (const Bolum& b : bolumler) {
    // The object names are ASCII and are read as Latin-1. The captions contain Turkish letters and
    // are read as UTF-8.
    b.panel = cerceve(w, QString::fromLatin1(b.ad));
    b.panel->setFrameShadow(QFrame::Raised);
    b.panel->setLineWidth(4);
    auto* pl = new QVBoxLayout(b.panel);
    pl->setContentsMargins(2, 2, 2, 2);
    b.dugme = new QToolButton(b.panel);
    b.dugme->setText(QString::fromUtf8(b.yazi));
    b.dugme->setIcon(style()->standardIcon(b.resim));
    b.dugme->setIconSize(QSize(32, 32));
    b.dugme->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b.dugme->setAutoRaise(true);
    b.dugme->setMinimumWidth(96);
    pl->addWidget(b.dugme);
    // Only the tool button is connected, to the entry's member handler through the pointer to
    // member.
    connect(b.dugme, &QToolButton::clicked, this, b.tik);
    l->addWidget(b.panel);
  }
  l->addStretch();
  return w;
}

// Builds ten object rows for slots 1 to 10, laid out as check box, settings button, definition and
// text. The check box and the definition are bound to the design record (bar_dzyn_S); the text to
// be printed is bound to the barcode record (bar_bilgi_S).
QWidget* Tbar_kart_F::yazi_bolumu_kur() {
  Panel_yaziekle_alt = cerceve(this, QStringLiteral("Panel_yaziekle_alt"));
  auto* l = new QGridLayout(Panel_yaziekle_alt);
  l->addWidget(new QLabel(QStringLiteral("Tanımı"), Panel_yaziekle_alt), 0, 2);
  l->addWidget(new QLabel(QStringLiteral("Etikete Yazılacak Yazı"), Panel_yaziekle_alt), 0, 3);
  for (int n = 1; n <= 10; ++n) {
    // The slot number is used directly as the index into satirlar_. The rows built here fill
    // entries 1 to 10.
    NesneSatiri& s = satirlar_[static_cast<size_t>(n)];
    s.cbox = new BoundCheckBox(QStringLiteral("Etikete Yazı Ekle -%1").arg(n), Panel_yaziekle_alt);
    s.cbox->setObjectName(QStringLiteral("cbox%1").arg(n));
    s.cbox->bind(*bar_dzyn_S, QStringLiteral("Yazi_Ekle_%1").arg(n));
    s.btn = ayar_dugmesi(Panel_yaziekle_alt, QStringLiteral("btn%1").arg(n),
                         QStringLiteral("Yazının Fontu ve Yazının Etiketteki Olması Gereken Yeri "
                                        "Ayarla.. "));
    s.tanim = new BoundLineEdit(Panel_yaziekle_alt);
    s.tanim->setObjectName(QStringLiteral("dbe_tnm%1").arg(n));
    s.tanim->bind(*bar_dzyn_S, QStringLiteral("Yazi_%1_Tanim").arg(n));
    s.tanim->setMaximumWidth(110);
    auto* metin = new BoundLineEdit(Panel_yaziekle_alt);
    metin->setObjectName(QStringLiteral("dbe%1").arg(n));
    metin->bind(*bar_bilgi_S, QStringLiteral("YAZI_METNI_%1").arg(n));
    metin->setMinimumWidth(220);
    s.editor = metin;
    l->addWidget(s.cbox, n, 0);
    l->addWidget(s.btn, n, 1);
    l->addWidget(s.tanim, n, 2);
    l->addWidget(metin, n, 3);
  }

  DBComboBox_grubu = new BoundComboBox(Panel_yaziekle_alt);
  DBComboBox_grubu->setObjectName(QStringLiteral("DBComboBox_grubu"));
  DBComboBox_grubu->setEditable(true);
  DBComboBox_grubu->setChoices(gruplar);
  DBComboBox_grubu->bind(*bar_bilgi_S, QStringLiteral("Grubu"));
  DBComboBox_teklidizayn_adi = new BoundComboBox(Panel_yaziekle_alt);
  DBComboBox_teklidizayn_adi->setObjectName(QStringLiteral("DBComboBox_teklidizayn_adi"));
  DBComboBox_teklidizayn_adi->setEditable(true);
  DBComboBox_teklidizayn_adi->bind(*bar_bilgi_S, QStringLiteral("ALPHA3"));
  Button_yazi_kaydet = dugme(QStringLiteral("Kaydet"), Panel_yaziekle_alt);
  Button_yazi_iptal = dugme(QStringLiteral("Değişiklik İptal"), Panel_yaziekle_alt);
  btn21 = new QToolButton(Panel_yaziekle_alt);
  btn21->setObjectName(QStringLiteral("btn21"));
  btn21->setText(QStringLiteral(" Ek Ayarlar"));
  btn21->setToolTip(QStringLiteral("Tarih Saat vb Bilgi Ekle.."));

  auto* alt = new QGridLayout;
  alt->addWidget(new QLabel(QStringLiteral("Toplu Yazdırma Grubu :"), Panel_yaziekle_alt), 0, 0);
  alt->addWidget(DBComboBox_grubu, 0, 1);
  alt->addWidget(btn21, 0, 2);
  alt->addWidget(new QLabel(QStringLiteral("Tekli Yazdırma Dizaynı : "), Panel_yaziekle_alt), 1, 0);
  alt->addWidget(DBComboBox_teklidizayn_adi, 1, 1, 1, 2);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch();
  dugmeler->addWidget(Button_yazi_kaydet);
  dugmeler->addWidget(Button_yazi_iptal);
  alt->addLayout(dugmeler, 2, 0, 1, 3);
  // The group, single-design and button block goes on grid row 11, just below the ten object rows,
  // and spans all four columns.
  l->addLayout(alt, 11, 0, 1, 4);

  // The signals are connected in a second pass over rows whose widgets all exist by now.
  // QCheckBox::clicked fires only on user interaction, so a check state loaded from the record
  // does not rerun gereksiz_buton_gorunumleri_olmasin.
  for (int n = 1; n <= 10; ++n) {
    NesneSatiri& s = satirlar_[static_cast<size_t>(n)];
    connect(s.cbox, &QCheckBox::clicked, this, [this] { gereksiz_buton_gorunumleri_olmasin(); });
    connect(s.btn, &QToolButton::clicked, this, [this, n] { NesneDugmesiClick(n); });
    // A definition has no change rule; the card shows it at once.
    connect(s.tanim, &QLineEdit::editingFinished, this,
            [this] { calistir([this] { etiket_onizlemesini_ciz(); }); });
  }
  // " Ek Ayarlar" uses slot 21, which has no entry in satirlar_ of its own and reaches the object
  // dialog only through this call.
  connect(btn21, &QToolButton::clicked, this, [this] { NesneDugmesiClick(21); });
  // These two buttons act on the barcode record, exactly like the record area's save and cancel
  // buttons.
  connect(Button_yazi_kaydet, &QPushButton::clicked, this, &Tbar_kart_F::barkod_kaydet);
  connect(Button_yazi_iptal, &QPushButton::clicked, this, &Tbar_kart_F::barkod_iptal);
  return Panel_yaziekle_alt;
}

// Builds two tabs from resimSatirlari, design pictures for slots 31 to 37 and label pictures for
// 38 to 40. satir_no restarts at 0 on each tab. After the object rows, each tab gets a note row, a
// button row and a final stretch row.
QWidget* Tbar_kart_F::resim_bolumu_kur() {
  Panel_resimekle_alt = cerceve(this, QStringLiteral("Panel_resimekle_alt"));
  PageControl_resim = new QTabWidget(Panel_resimekle_alt);
  auto* l = new QVBoxLayout(Panel_resimekle_alt);
  l->addWidget(PageControl_resim);

  struct Sekme {
    const char* baslik;
    const char* not_;
    int ilk, son;
  };
  const Sekme sekmeler[] = {
      {"Dizayna Resim Ekle",
       "Seçilen Resimler, Bu Dizaynı Kullanan Tüm Barkod Etiketlerinde Görüntülecektir.", 31, 37},
      {"Etikete Özel Resim Ekle", "Seçilen Resimler, Sadece Bu Barkod Etiketinde Görüntülecektir.",
       38, 40},
  };
  for (const Sekme& sk : sekmeler) {
    auto* sayfa = new QWidget(PageControl_resim);
    auto* g = new QGridLayout(sayfa);
    int satir_no = 0;
    for (const ResimSatiri& r : resimSatirlari) {
      // This filters the table to the current tab's slot range. A row outside both ranges would
      // appear on neither tab.
      if (r.slot < sk.ilk || r.slot > sk.son) continue;
      NesneSatiri& s = satirlar_[static_cast<size_t>(r.slot)];
      s.cbox = new BoundCheckBox(QString::fromUtf8(r.baslik), sayfa);
      s.cbox->setObjectName(QStringLiteral("cbox%1").arg(r.slot));
      s.cbox->bind(*bar_dzyn_S, QString::fromLatin1(r.anahtar));
      s.btn = ayar_dugmesi(sayfa, QStringLiteral("btn%1").arg(r.slot),
                           QString::fromUtf8(dugme_ipucu(r.tur)));
      // Only the editor follows kayitta. The enable check box bound just above always uses the
      // design record.
      DataSource& kaynak = r.kayitta ? *bar_bilgi_S : *bar_dzyn_dty_S;
      // Shape rows get a combo that shows the shape names and stores the qrs values. Path and
      // symbol rows get a line edit that holds the file path or the symbol name.
      if (r.tur == Duzenleyici::Sekil) {
        auto* c = new BoundComboBox(sayfa);
        c->setObjectName(QStringLiteral("dbc%1").arg(r.slot));
        c->setChoices(sekilAdlari, sekilDegerleri);
        c->bind(kaynak, QString::fromLatin1(r.alan));
        s.editor = c;
      } else {
        auto* e = new BoundLineEdit(sayfa);
        e->setObjectName(QStringLiteral("dbe%1").arg(r.slot));
        e->bind(kaynak, QString::fromLatin1(r.alan));
        e->setMinimumWidth(260);
        s.editor = e;
      }
      g->addWidget(s.cbox, satir_no, 0);
      g->addWidget(s.btn, satir_no, 1);
      g->addWidget(s.editor, satir_no, 2);
      ++satir_no;
      // The slot is copied into a local so that each button's lambda calls NesneDugmesiClick with
      // its own row's slot.
      const int slot = r.slot;
      connect(s.cbox, &QCheckBox::clicked, this, [this] { gereksiz_buton_gorunumleri_olmasin(); });
      connect(s.btn, &QToolButton::clicked, this, [this, slot] { NesneDugmesiClick(slot); });
    }
    auto* not_ = new QLabel(QString::fromUtf8(sk.not_), sayfa);
    not_->setWordWrap(true);
    not_->setStyleSheet(QStringLiteral("color: #404080;"));
    g->addWidget(not_, satir_no++, 0, 1, 3);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    auto* kaydet = dugme(QStringLiteral("Kaydet"), sayfa);
    auto* iptal = dugme(QStringLiteral("Iptal Et"), sayfa);
    dugmeler->addWidget(kaydet);
    dugmeler->addWidget(iptal);
    g->addLayout(dugmeler, satir_no++, 0, 1, 3);
    // The row after the button row takes the stretch, which keeps the object rows at the top of
    // the tab.
    g->setRowStretch(satir_no, 1);
    // On both tabs, including the label tab whose editors are bound to the barcode record, these
    // buttons call the design's save and cancel.
    connect(kaydet, &QPushButton::clicked, this, &Tbar_kart_F::dizayn_kaydet);
    connect(iptal, &QPushButton::clicked, this, &Tbar_kart_F::dizayn_iptal);
    PageControl_resim->addTab(sayfa, QString::fromUtf8(sk.baslik));
  }
  return Panel_resimekle_alt;
}

// The three tabs are added in a fixed order: page, labels on the page, then the barcode. The
// design name editor and the new, save, cancel and delete buttons sit below the tabs and act on
// the design record.
QWidget* Tbar_kart_F::dizayn_bolumu_kur() {
  Panel_dizayn_alt = cerceve(this, QStringLiteral("Panel_dizayn_alt"));
  auto* l = new QVBoxLayout(Panel_dizayn_alt);
  auto* baslik = new QLabel(QStringLiteral("Etiket Sayfası Bilgisi"), Panel_dizayn_alt);
  QFont f = baslik->font();
  f.setBold(true);
  baslik->setFont(f);
  l->addWidget(baslik);
  PageControl_dizayn = new QTabWidget(Panel_dizayn_alt);
  PageControl_dizayn->addTab(sayfa_sekmesi_kur(), QStringLiteral("Sayfanın Dizaynı"));
  PageControl_dizayn->addTab(etiketler_sekmesi_kur(),
                             QStringLiteral("Sayfadaki Etiketlerin Dizaynı"));
  PageControl_dizayn->addTab(barkod_sekmesi_kur(),
                             QStringLiteral("Etiket İçeriği - Barkodun Dizaynı"));
  l->addWidget(PageControl_dizayn);

  auto* ad = new QHBoxLayout;
  ad->addWidget(new QLabel(QStringLiteral("DİZAYN ADI : "), Panel_dizayn_alt));
  DBEdit_dizayn_adi = new BoundLineEdit(Panel_dizayn_alt);
  DBEdit_dizayn_adi->setObjectName(QStringLiteral("DBEdit_dizayn_adi"));
  DBEdit_dizayn_adi->bind(*bar_dzyn_S, QStringLiteral("DIZAYN_ADI"));
  ad->addWidget(DBEdit_dizayn_adi, 1);
  l->addLayout(ad);
  auto* dugmeler = new QHBoxLayout;
  Button_yeni_dizayn = dugme(QStringLiteral("Yeni Dizayn"), Panel_dizayn_alt);
  Button_dizayn_kaydet = dugme(QStringLiteral("Kaydet"), Panel_dizayn_alt);
  Button_dizayn_iptal = dugme(QStringLiteral("Iptal Et"), Panel_dizayn_alt);
  Button_dizayn_sil = dugme(QStringLiteral("Dizaynı Sil"), Panel_dizayn_alt);
  for (QPushButton* b :
       {Button_yeni_dizayn, Button_dizayn_kaydet, Button_dizayn_iptal, Button_dizayn_sil})
    dugmeler->addWidget(b);
  dugmeler->addStretch();
  l->addLayout(dugmeler);
  connect(Button_yeni_dizayn, &QPushButton::clicked, this, &Tbar_kart_F::dizayn_ekle);
  connect(Button_dizayn_kaydet, &QPushButton::clicked, this, &Tbar_kart_F::dizayn_kaydet);
  connect(Button_dizayn_iptal, &QPushButton::clicked, this, &Tbar_kart_F::dizayn_iptal);
  connect(Button_dizayn_sil, &QPushButton::clicked, this, &Tbar_kart_F::dizayn_sil);
  return Panel_dizayn_alt;
}

// The satir helper creates a number editor bound to the named design field, stores it through the
// reference into the card's member pointer, and returns it so it can be added inline. Each editor
// starts as a child of the tab and ends up as a child of its group box.
QWidget* Tbar_kart_F::sayfa_sekmesi_kur() {
  auto* w = new QWidget(this);
  auto* l = new QVBoxLayout(w);
  auto satir = [&](BoundLineEdit*& e, const char* alan) {
    e = new BoundLineEdit(w);
    makeNumberEditor(e);
    e->bind(*bar_dzyn_S, QString::fromLatin1(alan));
    e->setMaximumWidth(80);
    return e;
  };

  auto* kagit = new QHBoxLayout;
  kagit->addWidget(new QLabel(QStringLiteral("Kağıt Adı  :"), w));
  RxDBComboBox_kagitboyutu = new BoundComboBox(w);
  RxDBComboBox_kagitboyutu->setObjectName(QStringLiteral("RxDBComboBox_kagitboyutu"));
  RxDBComboBox_kagitboyutu->setEditable(true);
  // The combo is editable so that a paper name the printer supports can be typed in even if
  // kagit_listesi does not offer it.
  RxDBComboBox_kagitboyutu->setChoices(kagit_listesi());
  RxDBComboBox_kagitboyutu->bind(*bar_dzyn_S, QStringLiteral("Kagit_Boyutu"));
  RxDBComboBox_kagitboyutu->setToolTip(
      QStringLiteral("Normal Kağıt Boyutu İçin: \"A4\" seçiniz..\nÖzel Kağıt Boyutu İçin: "
                     "\"Custom\" seçiniz..\nMevcut Kağıda Baskı İçin: \"Default\" seçiniz..\n"
                     "Ebadını Bildiğiniz farklı bir Kağıtsa listeden seçiniz..\nYazıcınızın "
                     "desteklediği farklı isimde bir kağıtsa listeye yazabilirsiniz.."));
  Button_kagit_bilgi = dugme(QStringLiteral("Bilgi.."), w);
  kagit->addWidget(RxDBComboBox_kagitboyutu);
  kagit->addWidget(Button_kagit_bilgi);
  kagit->addStretch();
  l->addLayout(kagit);

  GroupBox_kagit_boyutu = new QGroupBox(QStringLiteral("Sayfa Genel Boyutu Değerleri "), w);
  GroupBox_kagit_boyutu->setObjectName(QStringLiteral("GroupBox_kagit_boyutu"));
  GroupBox_kagit_boyutu->setAutoFillBackground(true);
  auto* boyut = new QHBoxLayout(GroupBox_kagit_boyutu);
  boyut->addWidget(new QLabel(QStringLiteral("Kağıt Eni :"), GroupBox_kagit_boyutu));
  boyut->addWidget(satir(DBEdit_kagit_eni, "KAGIT_ENI"));
  boyut->addWidget(new QLabel(QStringLiteral("mm."), GroupBox_kagit_boyutu));
  boyut->addWidget(new QLabel(QStringLiteral("Kağıt Boyu :"), GroupBox_kagit_boyutu));
  boyut->addWidget(satir(DBEdit_kagit_boyu, "KAGIT_BOYU"));
  boyut->addWidget(new QLabel(QStringLiteral("mm."), GroupBox_kagit_boyutu));
  DBEdit_kagit_eni->setParent(GroupBox_kagit_boyutu);
  DBEdit_kagit_boyu->setParent(GroupBox_kagit_boyutu);
  auto* grup = new QHBoxLayout;
  grup->addWidget(GroupBox_kagit_boyutu);
  Button_kagit_kaydet = dugme(QStringLiteral("Kaydet"), w);
  grup->addWidget(Button_kagit_kaydet);
  grup->addStretch();
  l->addLayout(grup);

  auto* form = new QFormLayout;
  DBComboBox_cikis_birimi = new BoundComboBox(w);
  DBComboBox_cikis_birimi->setChoices(kagit_kaynaklari());
  DBComboBox_cikis_birimi->bind(*bar_dzyn_S, QStringLiteral("Kagit_Cikis_Birimi"));
  DBComboBox_kagit_yonu = new BoundComboBox(w);
  DBComboBox_kagit_yonu->setChoices({QStringLiteral("YATAY"), QStringLiteral("DİKEY")});
  DBComboBox_kagit_yonu->bind(*bar_dzyn_S, QStringLiteral("KAGIT_YONU"));
  form->addRow(QStringLiteral("Çıkış Birimi :"), DBComboBox_cikis_birimi);
  form->addRow(QStringLiteral("Kağıt Yönü :"), DBComboBox_kagit_yonu);
  l->addLayout(form);

  auto* kenar = new QGroupBox(QStringLiteral("Sayfa Kenar Boşluk Değerleri "), w);
  auto* kl = new QHBoxLayout(kenar);
  kl->addWidget(new QLabel(QStringLiteral("Üst Boşluk :"), kenar));
  kl->addWidget(satir(DBEdit_sayfa_ust, "Sayfa_Kenar_Bosluk_Ust"));
  kl->addWidget(new QLabel(QStringLiteral("Sol Boşluk :"), kenar));
  kl->addWidget(satir(DBEdit_sayfa_sol, "Sayfa_Kenar_Bosluk_Sol"));
  kl->addWidget(new QLabel(QStringLiteral("mm."), kenar));
  DBEdit_sayfa_ust->setParent(kenar);
  DBEdit_sayfa_sol->setParent(kenar);
  l->addWidget(kenar);
  // Choosing a stock product runs through calistir, so errors are reported like any handler's. The
  // inner lambda captures s and this by reference, which holds because calistir runs it before
  // returning. The stock is applied only to an open design table with a current record. The
  // paper-size handler then runs so the size controls follow the new paper.
  StokSecici_sayfa = new StokSecici(etiket_stoklari(program_dizini()), w);
  StokSecici_sayfa->secildi = [this](const EtiketStoku& s) {
    calistir([&] {
      Dataset& dz = data_.bar_dzyn;
      if (!dz.Active() || dz.IsEmpty()) return;
      stoku_uygula(dz, s);
      RxDBComboBox_kagitboyutuChange();
    });
  };
  l->addWidget(StokSecici_sayfa, 1);

  // A choice from the list applies at once; a typed name when the box is left.
  connect(RxDBComboBox_kagitboyutu, &QComboBox::activated, this,
          [this] { calistir([this] { RxDBComboBox_kagitboyutuChange(); }); });
  connect(RxDBComboBox_kagitboyutu->lineEdit(), &QLineEdit::editingFinished, this,
          [this] { calistir([this] { RxDBComboBox_kagitboyutuChange(); }); });
  connect(Button_kagit_bilgi, &QPushButton::clicked, this, &Tbar_kart_F::KagitBilgiClick);
  // This Kaydet, beside the size group, saves the design record.
  connect(Button_kagit_kaydet, &QPushButton::clicked, this, &Tbar_kart_F::dizayn_kaydet);
  return w;
}

// Holds the label counts across and down the page, the gaps between labels and the size of one
// label, all bound to the design record. Each gap and size editor is created directly inside its
// group box.
QWidget* Tbar_kart_F::etiketler_sekmesi_kur() {
  auto* w = new QWidget(this);
  auto* l = new QVBoxLayout(w);
  auto sayi = [&](BoundLineEdit*& e, const char* alan, QWidget* sahip) {
    e = new BoundLineEdit(sahip);
    makeNumberEditor(e);
    e->bind(*bar_dzyn_S, QString::fromLatin1(alan));
    e->setMaximumWidth(80);
    return e;
  };

  auto* adet = new QGroupBox(QStringLiteral("Sayfadaki Etiket Sayısı"), w);
  auto* al = new QHBoxLayout(adet);
  DBComboBox_yatayda = new BoundComboBox(adet);
  DBComboBox_yatayda->setEditable(true);
  DBComboBox_yatayda->setChoices(sayilar(1, 15));
  DBComboBox_yatayda->bind(*bar_dzyn_S, QStringLiteral("Syf_Etiket_Sayisi_Yatayda"));
  DBComboBox_dikeyde = new BoundComboBox(adet);
  DBComboBox_dikeyde->setEditable(true);
  // The vertical count offers 20, 25 and 30 after 1 to 15. Since the combo is editable, other
  // values can be typed.
  DBComboBox_dikeyde->setChoices(sayilar(1, 15) << QStringLiteral("20") << QStringLiteral("25")
                                                << QStringLiteral("30"));
  DBComboBox_dikeyde->bind(*bar_dzyn_S, QStringLiteral("Syf_Etiket_Sayisi_Dikeyde"));
  for (BoundComboBox* c : {DBComboBox_yatayda, DBComboBox_dikeyde})
    makeNumberEditor(c->lineEdit(), {.decimals = 0, .negative = false, .integerDigits = 3});
  al->addWidget(new QLabel(QStringLiteral("Yatayda :"), adet));
  al->addWidget(DBComboBox_yatayda);
  al->addWidget(new QLabel(QStringLiteral("Dikeyde :"), adet));
  al->addWidget(DBComboBox_dikeyde);
  al->addWidget(new QLabel(QStringLiteral("adet"), adet));
  al->addStretch();
  l->addWidget(adet);

  auto* ara = new QGroupBox(QStringLiteral("Etiketler Arası Boşluk"), w);
  auto* arl = new QHBoxLayout(ara);
  arl->addWidget(new QLabel(QStringLiteral("Yatayda :"), ara));
  arl->addWidget(sayi(DBEdit_ara_yatay, "Etiketlerin_Arasi_Yatayda", ara));
  arl->addWidget(new QLabel(QStringLiteral("Dikeyde :"), ara));
  arl->addWidget(sayi(DBEdit_ara_dikey, "Etiketlerin_Arasi_Dikeyde", ara));
  arl->addWidget(new QLabel(QStringLiteral("mm."), ara));
  arl->addStretch();
  l->addWidget(ara);

  auto* olcu = new QGroupBox(QStringLiteral("Bir Etiketinin Ölçüsü"), w);
  auto* ol = new QHBoxLayout(olcu);
  ol->addWidget(new QLabel(QStringLiteral("Genişlik :"), olcu));
  ol->addWidget(sayi(DBEdit_etiket_eni, "ETIKET_ENI", olcu));
  ol->addWidget(new QLabel(QStringLiteral("Yükseklik :"), olcu));
  ol->addWidget(sayi(DBEdit_etiket_boyu, "ETIKET_BOYU", olcu));
  ol->addWidget(new QLabel(QStringLiteral("mm."), olcu));
  ol->addStretch();
  l->addWidget(olcu);
  l->addStretch();
  return w;
}

// Rows are counted in r. The satir helper puts a caption, the field and an optional unit label
// into columns 0 to 2 and advances r, and rows that span all three columns advance r themselves.
// Column 3 takes the stretch, so fields keep their width.
QWidget* Tbar_kart_F::barkod_sekmesi_kur() {
  auto* w = new QWidget(this);
  auto* l = new QGridLayout(w);
  auto sayi = [&](BoundLineEdit*& e, const char* alan) {
    e = new BoundLineEdit(w);
    makeNumberEditor(e);
    e->bind(*bar_dzyn_S, QString::fromLatin1(alan));
    e->setMaximumWidth(70);
    return e;
  };
  int r = 0;
  auto satir = [&](const QString& once, QWidget* alan, const QString& sonra) {
    l->addWidget(new QLabel(once, w), r, 0);
    l->addWidget(alan, r, 1);
    if (!sonra.isEmpty()) l->addWidget(new QLabel(sonra, w), r, 2);
    ++r;
  };
  satir(QStringLiteral("Soldan Boşluk Mesafe :"), sayi(DBEdit_barkod_sol, "BARKOD_SOL_MESAFE"),
        QStringLiteral("mm."));
  satir(QStringLiteral("Üstten Boşluk Mesafesi :"), sayi(DBEdit_barkod_ust, "BARKOD_UST_MESAFE"),
        QStringLiteral("mm."));
  DBComboBox_barkod_aci = new BoundComboBox(w);
  // The print angle is limited to the four right angles.
  DBComboBox_barkod_aci->setChoices({"0", "90", "180", "270"});
  DBComboBox_barkod_aci->bind(*bar_dzyn_S, QStringLiteral("BARKOD_ACI"));
  satir(QStringLiteral("Baskı Açısı :"), DBComboBox_barkod_aci, QStringLiteral("derece"));
  DBComboBox_bar_boyu = new BoundComboBox(w);
  DBComboBox_bar_boyu->setEditable(true);
  DBComboBox_bar_boyu->setChoices(
      {"30", "35", "40", "45", "50", "55", "60", "70", "80", "90", "100", "200", "500"});
  // As with the count combos, the number editor can attach only after setEditable has created the
  // line edit.
  makeNumberEditor(DBComboBox_bar_boyu->lineEdit());
  DBComboBox_bar_boyu->bind(*bar_dzyn_S, QStringLiteral("BAR_BOYU"));
  satir(QStringLiteral("Çizgilerinin Boyu:"), DBComboBox_bar_boyu, QStringLiteral("px."));
  DBCheckBox_cizgileri_gosterme =
      new BoundCheckBox(QStringLiteral("Barkod Çizgilerinin Baskısını Yapma"), w);
  DBCheckBox_cizgileri_gosterme->bind(*bar_dzyn_S, QStringLiteral("BAR_CIZGILERINI_GOSTERME"));
  l->addWidget(DBCheckBox_cizgileri_gosterme, r++, 0, 1, 3);
  // The symbol options group goes here, hidden until sembol_ayarlarini_goster decides which rows
  // the current symbology needs.
  l->addWidget(sembol_ayarlari_kur(w), r++, 0, 1, 3);

  auto* marjin = new QGroupBox(QStringLiteral("Marjin (İhtiyat Payı) Değerleri"), w);
  auto* ml = new QHBoxLayout(marjin);
  const char* marjinler[][2] = {{"SOL:", "BARKOD_SOL_MARGIN"},
                                {"ÜST:", "BARKOD_UST_MARGIN"},
                                {"ALT:", "BARKOD_ALT_MARGIN"},
                                {"SAĞ:", "BARKOD_SAG_MARGIN"}};
  // The four spin boxes are filled in the order SOL, ÜST, ALT, SAĞ, so DBSpin_marjin[i] always
  // matches marjinler[i]. Each spin box accepts 0 to 10.
  for (size_t i = 0; i < 4; ++i) {
    DBSpin_marjin[i] = new BoundSpinBox(marjin);
    DBSpin_marjin[i]->setRange(0, 10);
    DBSpin_marjin[i]->bind(*bar_dzyn_S, QString::fromLatin1(marjinler[i][1]));
    ml->addWidget(new QLabel(QString::fromUtf8(marjinler[i][0]), marjin));
    ml->addWidget(DBSpin_marjin[i]);
  }
  l->addWidget(marjin, r++, 0, 1, 3);

  DBRadioGroup_hizalama = new BoundRadioGroup(QStringLiteral("Hizalaması"), w);
  // The stored value is the button's position: Sol is 0, Orta is 1 and Sağ is 2, kept in NUMBER1.
  DBRadioGroup_hizalama->setChoices({"Sol", "Orta", "Sağ"}, {0, 1, 2});
  DBRadioGroup_hizalama->bind(*bar_dzyn_S, QStringLiteral("NUMBER1"));
  l->addWidget(DBRadioGroup_hizalama, r++, 0, 1, 3);
  // Each radio button passes its own index to HizalamaClick on a user click, alongside the group's
  // own binding.
  for (int i = 0; i < 3; ++i)
    connect(DBRadioGroup_hizalama->button(i), &QAbstractButton::clicked, this,
            [this, i] { HizalamaClick(i); });

  Button_barkod_fontu = dugme(QStringLiteral("Yazı Fontu"), w);
  Button_varsayilan = dugme(QStringLiteral("Varsayılan Değerleri Geri Yükle"), w);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addWidget(Button_barkod_fontu);
  dugmeler->addWidget(Button_varsayilan);
  dugmeler->addStretch();
  l->addLayout(dugmeler, r++, 0, 1, 3);
  auto* not_ = new QLabel(QStringLiteral("Barkod Önizleme ekranındakileri \nSürükle - Bırak "
                                         "\nyöntemiyle de konumlandırabilirsiniz."),
                          w);
  not_->setStyleSheet(QStringLiteral("color: #404080;"));
  l->addWidget(not_, r++, 0, 1, 3);
  l->setRowStretch(r, 1);
  l->setColumnStretch(3, 1);
  connect(Button_barkod_fontu, &QPushButton::clicked, this, &Tbar_kart_F::YaziFontuClick);
  connect(Button_varsayilan, &QPushButton::clicked, this, &Tbar_kart_F::VarsayilanDegerleriClick);
  return w;
}

// Makes one row per entry of sembol_secenegi_alanlari(), in that order. Each row records its
// family in sembol_secenegi_satirlari_ so that sembol_ayarlarini_goster can show only the rows of
// the current symbology. Rectangular becomes a check box; every other option becomes a combo whose
// first item "Otomatik" stores an empty string, followed by the library's choices for that family
// and option.
QGroupBox* Tbar_kart_F::sembol_ayarlari_kur(QWidget* sahip) {
  using F = barcode::MatrixFamily;
  using O = barcode::MatrixOption;
  GroupBox_sembol_ayarlari = new QGroupBox(QStringLiteral("2B Sembol Ayarları"), sahip);
  GroupBox_sembol_ayarlari->setObjectName(QStringLiteral("GroupBox_sembol_ayarlari"));
  auto* l = new QGridLayout(GroupBox_sembol_ayarlari);
  const QString otomatik = QStringLiteral("Otomatik");
  // What each option is called on the card, and how its stored values are shown.
  const auto yazi = [](F aile, O secenek) -> QString {
    switch (secenek) {
      case O::Ecc:
        return QStringLiteral("Hata Düzeltme :");
      case O::Size:
        return aile == F::QRCode  ? QStringLiteral("Sürüm :")
               : aile == F::Aztec ? QStringLiteral("Katman :")
                                  : QStringLiteral("Boyut (satır x sütun) :");
      case O::Columns:
        return QStringLiteral("Sütun Sayısı :");
      case O::Rectangular:
        return QStringLiteral("Dikdörtgen Sembol");
    }
    return {};
  };
  // Only the display text changes; the stored value stays as given. For QR, error correction "M"
  // is found at position 1 of "LMQH" and shows "M (%15)". QR size "3" gives 17 + 4 × 3 = 29 and
  // shows "3 (29 x 29)". Aztec error correction "23" shows "%23", and Aztec size "C2" shows "2
  // (kompakt)".
  const auto gorunen = [](F aile, O secenek, const QString& deger) -> QString {
    if (secenek == O::Ecc && aile == F::QRCode) {
      static const char* const paylar[] = {"%7", "%15", "%25", "%30"};
      return QStringLiteral("%1 (%2)").arg(
          deger, QLatin1String(paylar[QStringLiteral("LMQH").indexOf(deger)]));
    }
    if (secenek == O::Size && aile == F::QRCode) {
      const int kenar = 17 + 4 * deger.toInt();
      // The first arg fills %1. The second fills both %2 markers, so the side length appears
      // twice.
      return QStringLiteral("%1 (%2 x %2)").arg(deger).arg(kenar);
    }
    if (secenek == O::Ecc && aile == F::Aztec) return QLatin1Char('%') + deger;
    if (secenek == O::Size && aile == F::Aztec && deger.startsWith(QLatin1Char('C')))
      return deger.mid(1) + QStringLiteral(" (kompakt)");
    return deger;
  };
  int r = 0;
  for (const SembolSecenegiAlani& a : sembol_secenegi_alanlari()) {
    const QString alan = QString::fromLatin1(a.alan);
    SembolSecenegiSatiri satir{nullptr, nullptr, int(a.aile)};
    if (a.secenek == O::Rectangular) {
      auto* k = new BoundCheckBox(yazi(a.aile, a.secenek), GroupBox_sembol_ayarlari);
      k->bind(*bar_dzyn_S, alan);
      satir.kontrol = k;
      l->addWidget(k, r, 0, 1, 2);
    } else {
      auto* k = new BoundComboBox(GroupBox_sembol_ayarlari);
      // The two lists run in parallel. Index 0 pairs "Otomatik" with the empty stored value, and
      // every later index pairs a display text with its raw choice.
      QStringList saklanan{QString()};
      QStringList gosterilen{otomatik};
      for (const QString& d : barcode::matrixOptionChoices(a.aile, a.secenek)) {
        saklanan << d;
        gosterilen << gorunen(a.aile, a.secenek, d);
      }
      k->setChoices(gosterilen, saklanan);
      k->setMaxVisibleItems(12);
      k->bind(*bar_dzyn_S, alan);
      satir.etiket = new QLabel(yazi(a.aile, a.secenek), GroupBox_sembol_ayarlari);
      satir.kontrol = k;
      l->addWidget(satir.etiket, r, 0);
      l->addWidget(k, r, 1);
    }
    // Each control is named after the design field it is bound to.
    satir.kontrol->setObjectName(alan);
    sembol_secenegi_satirlari_.push_back(satir);
    ++r;
  }
  l->setColumnStretch(2, 1);
  // Hidden at build time; only sembol_ayarlarini_goster shows it.
  GroupBox_sembol_ayarlari->hide();
  return GroupBox_sembol_ayarlari;
}

// Five actions come from the table, each added to the card with a window-wide shortcut so it works
// wherever the focus is inside the card. F1 has no handler and is only added, not connected. Undo
// and Esc are set up separately after the table.
void Tbar_kart_F::eylemleri_kur() {
  struct Eylem {
    QAction*& eylem;
    const char* yazi;
    QKeySequence tus;
    void (Tbar_kart_F::*is)();
  };
  const Eylem eylemler[] = {
      {Action_kaydet, "Kaydet (F2)", QKeySequence(Qt::Key_F2), &Tbar_kart_F::barkod_kaydet},
      {Action_iptal, "İptal Et (F3)", QKeySequence(Qt::Key_F3), &Tbar_kart_F::barkod_iptal},
      {Action_ekle, "Kayıt Ekle (F4)", QKeySequence(Qt::Key_F4), &Tbar_kart_F::barkod_ekle},
      {Action_sil, "Kaydı Sil (Ctrl+F3)", QKeySequence(Qt::CTRL | Qt::Key_F3),
       &Tbar_kart_F::barkod_sil},
      {Action_yardim, "Yardım (F1)", QKeySequence(Qt::Key_F1), nullptr},
  };
  for (const Eylem& e : eylemler) {
    e.eylem = new QAction(QString::fromUtf8(e.yazi), this);
    e.eylem->setShortcut(e.tus);
    e.eylem->setShortcutContext(Qt::WindowShortcut);
    // A null member pointer means the action is left unconnected, so the F1 shortcut is caught but
    // does nothing.
    if (e.is) connect(e.eylem, &QAction::triggered, this, e.is);
    addAction(e.eylem);
  }
  // Ctrl+Z on the card; an editor with the focus keeps it for its own text.
  Action_geri_al = new QAction(QStringLiteral("Geri Al (Ctrl+Z)"), this);
  // QKeySequence::Undo is the platform's standard undo key, which is Ctrl+Z on most systems.
  Action_geri_al->setShortcut(QKeySequence::Undo);
  Action_geri_al->setShortcutContext(Qt::WindowShortcut);
  // surukle_birak is dereferenced when the shortcut fires, so it must have been created before the
  // user can press Ctrl+Z.
  connect(Action_geri_al, &QAction::triggered, this, [this] { surukle_birak->geri_al(); });
  addAction(Action_geri_al);
  // Esc closes the card through the dialog's own reject, which runs the close sequence.
  Action_cikis = new QAction(QStringLiteral("Çıkış (Esc)"), this);
  Action_cikis->setShortcut(QKeySequence(Qt::Key_Escape));
  Action_cikis->setShortcutContext(Qt::WindowShortcut);
  // Esc goes to EscClick rather than straight to reject, so that an open list can be closed first.
  connect(Action_cikis, &QAction::triggered, this, &Tbar_kart_F::EscClick);
  addAction(Action_cikis);
}
