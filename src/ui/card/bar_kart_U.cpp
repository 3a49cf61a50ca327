/*
 * Runs the label card, a maximised modal dialog that edits barcode records (bar_bilgi), label
 * designs (bar_dzyn and its detail bar_dzyn_dty) and page setup. It draws a label preview and a
 * page of miniature barcodes. The constructor builds the sections and actions, binds three data
 * sources and subscribes to the three datasets. Changes that make the preview stale start a
 * zero-interval single-shot timer, so several notices become one redraw. FormShow runs once, on
 * the first show: it registers the card as data_.etiket_karti and fills the design lists, sample
 * records and previews. FormClose saves pending edits and unregisters the card; done refuses to
 * close when that save fails.
 */
#include "bar_kart_U.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include "etiket_onizleme.h"
#include "i18n/mesajlar.h"
#include "onizleme_alani.h"
#include "printing/barkod_cizimi.h"
#include "printing/baski_islemleri.h"
#include "printing/birim.h"
#include "printing/renkler.h"
#include "printing/sheet_painter.h"
#include "printing/veri_baglantisi.h"
#include "sayfa_onizleme.h"
#include "store/aranan_kayit.h"
#include "store/barkod_kurallari.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/demo_kayitlari.h"
#include "store/dizinler.h"
#include "store/kural_yardimcilari.h"
#include "store/prompter.h"
#include "store/schema.h"
#include "surukle_birak.h"
#include "ui/app/enter_ilerler.h"
#include "ui/app/hata_yakala.h"
#include "ui/app/pencere_kayitlari.h"
#include "ui/printing/baski_baslat.h"
#include "ui/widgets/bound_controls.h"
#include "ui/widgets/data_source.h"
#include "ui/widgets/qrbarcode.h"
#include "yazicim_U.h"

namespace {

// This QSettings key holds the design selector's text. It is saved on close and read back in the
// constructor to pick the design shown first.
const QString secici_anahtari = QStringLiteral("bar_kart/ComboBox_dizaynadi");
const QString DIZAYN_ADI = QStringLiteral("DIZAYN_ADI");

// True while a record is being edited or inserted, that is, while it has unposted changes to post
// or cancel.
bool duzenleniyor(const Dataset& ds) {
  return ds.State() == DatasetState::Edit || ds.State() == DatasetState::Insert;
}

// Calls Edit only when the dataset is not already editing or inserting, so a pending Insert is
// left as it is.
void duzenle(Dataset& ds) {
  if (!duzenleniyor(ds)) ds.Edit();
}

// The size group's two looks: greyed like a button face, or light yellow with white editors.
const QColor acik_sari(255, 255, 121);

// The local help pages of the right-hand menu, under the program's "Help" folder.
constexpr const char* yardim_dosyalari[] = {
    "dizayn_nasil_yapilir.html", "barkod_yazicida_dizayn.html", "sik_sorulan_sorular.html"};

}  // namespace

Tbar_kart_F::Tbar_kart_F(TData& data, QWidget* parent) : QDialog(parent), data_(data) {
  setObjectName(QStringLiteral("bar_kart_F"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  bar_bilgi_S = new DataSource(data_.bar_bilgi, this);
  bar_dzyn_S = new DataSource(data_.bar_dzyn, this);
  bar_dzyn_dty_S = new DataSource(data_.bar_dzyn_dty, this);
  // These default hooks ask for the printer type and open help pages. Their callers treat an empty
  // hook as no answer or a failed open.
  yazici_sorusu = [](QWidget* sahip) { return ::yazici_tipini_sor(sahip); };
  sayfa_ac = [](const QString& dosya) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(dosya));
  };

  // The sections must exist before SurukleBirak, which takes Panel12, and before the connects
  // below that reach into the preview panel's widgets.
  bolumleri_kur();
  surukle_birak = new SurukleBirak(
      data_, *Panel12, [this](const std::function<void()>& is) { return calistir(is); }, this);
  surukle_birak->ayarlari_ac = [this](int slot) { NesneAyarlariClick(slot); };
  surukle_birak->yeniden_ciz = [this] { calistir([this] { etiket_onizlemesini_ciz(); }); };
  eylemleri_kur();
  enter_ile_ilerle(this);

  connect(ComboBox_dizaynadi, &QComboBox::activated, this, &Tbar_kart_F::ComboBox_dizaynadiClick);
  connect(Panel_onizleme_alt->Label_barkod_onizleme, &QToolButton::clicked, this,
          &Tbar_kart_F::Panel_barkod_onizlemeClick);
  connect(Panel_onizleme_alt->buton_onizleme, &QPushButton::clicked, this,
          &Tbar_kart_F::buton_onizlemeClick);
  // Leaving the number or the format: a page preview of another barcode is cleared.
  auto birakildi = [this] {
    // Nothing is cleared while the preview lock is held or no page preview is shown.
    if (onizleme_kilidi || Panel_onizleme_alt->QRPreview1->barkod_sayisi() == 0) return;
    // Number and format are joined with a newline into the same key that sayfa_onizlemesini_ciz
    // stores in numara_girisi_. Only a different key clears; for example, leaving an unchanged
    // number keeps the page.
    const QString simdiki =
        DBEdit_Numarasi->text() + QLatin1Char('\n') + RxDBComboBox_Formati->currentText();
    if (simdiki != numara_girisi_) sayfa_onizlemesini_temizle(*this);
  };
  connect(DBEdit_Numarasi, &QLineEdit::editingFinished, this, birakildi);
  connect(RxDBComboBox_Formati, &QComboBox::activated, this, birakildi);

  // Read once here; FormShow uses it to locate the design shown first.
  hatirlanan_dizayn_ = QSettings().value(secici_anahtari).toString();

  // Restarting this zero-interval single-shot timer from any number of notices in one event-loop
  // pass leads to a single onizlemeleri_tazele call.
  tazeleme_ = new QTimer(this);
  tazeleme_->setSingleShot(true);
  tazeleme_->setInterval(0);
  connect(tazeleme_, &QTimer::timeout, this, &Tbar_kart_F::onizlemeleri_tazele);
  for (Dataset* ds : {&data_.bar_bilgi, &data_.bar_dzyn, &data_.bar_dzyn_dty})
    degisiklikleri_izle(*ds);
}

void Tbar_kart_F::degisiklikleri_izle(Dataset& ds) {
  // Subscriptions are kept in izlemeler_, which the destructor clears before anything else.
  izlemeler_.push_back(ds.subscribe([this](Dataset& d, const Dataset::Notice& n) {
    using C = Dataset::Change;
    // Going into Edit is a drag or a typed value on its way: those redraw by their own rules.
    const bool eskidi = n.change == C::Scrolled || n.change == C::Opened ||
                        (n.change == C::State && d.State() != DatasetState::Edit) ||
                        (n.change == C::Field && n.field &&
                         n.field->FieldName().startsWith(QLatin1String("SHAPE_")));
    // Only an open card that is also the registered one reacts. For example, a Field notice for a
    // SHAPE_ field, or a scroll to another record, schedules a redraw; a State notice into Edit
    // does not.
    if (eskidi && kart_acik && data_.etiket_karti == this) tazeleme_->start();
  }));
}

void Tbar_kart_F::onizlemeleri_tazele() {
  // The checks are repeated because registration or the lock may have changed between the notice
  // and the timer firing.
  if (!kart_acik || data_.etiket_karti != this || onizleme_kilidi) return;
  // Errors of redraws the data started are dropped, as the rules drop theirs.
  sessizce([this] {
    gereksiz_buton_gorunumleri_olmasin();
    Dataset& dz = data_.bar_dzyn;
    if (dz.Active() && !dz.IsEmpty())
      kagit_boyutu_grubunu_ayarla(dz.FieldByName(QStringLiteral("Kagit_Boyutu")).AsString());
    etiket_onizlemesini_ciz();
  });
}

Tbar_kart_F::~Tbar_kart_F() {
  // Subscriptions are dropped first, so no dataset notice reaches the card while its members are
  // being destroyed.
  izlemeler_.clear();
  // The children outlive this body: a signal one sends while Qt deletes it (a line edit's
  // editingFinished on losing focus) must not reach the half-destroyed card.
  for (QObject* c : findChildren<QObject*>()) disconnect(c, nullptr, this, nullptr);
  // A card destroyed without closing (a failed show) leaves nothing registered.
  if (data_.etiket_karti == this) {
    // The registration is cleared only if it still points to this card, so another card's
    // registration is left in place.
    data_.etiket_karti = nullptr;
    kart_acik = false;
  }
}

// The static entry point builds a card on the stack over the shared data module and runs it
// modally; without a data module nothing opens.
void Tbar_kart_F::ac(QWidget* sahip) {
  if (!Data) return;
  Tbar_kart_F kart(*Data, sahip);
  // Maximised; a desktop without a window manager gets the whole screen all the same.
  if (const QScreen* ekran = sahip ? sahip->screen() : QGuiApplication::primaryScreen())
    kart.ekrana_yerlestir(ekran->availableGeometry());
  kart.setWindowState(Qt::WindowMaximized);
  kart.exec();
}

// The frame margins are removed from the area so that the window together with its frame fits
// inside it; without a window handle the full area is used.
void Tbar_kart_F::ekrana_yerlestir(const QRect& alan) {
  winId();  // the frame's margins are known once the window exists
  const QMargins m = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  setGeometry(alan.marginsRemoved(m));
}

Tbar_kart_F::NesneSatiri& Tbar_kart_F::satir(int slot) {
  return satirlar_.at(static_cast<size_t>(slot));
}

// Runs the work under hatalari_yakala and returns true only if it finished without an error.
// FormClose relies on this result to decide whether the card may close.
bool Tbar_kart_F::calistir(const std::function<void()>& is) {
  return hatalari_yakala([&] {
    is();
    return true;
  });
}

// ---------------------------------------------------------------- show, activate, close

void Tbar_kart_F::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The base show runs every time, but FormShow runs only on the first show, because gosterildi_
  // is never reset.
  if (gosterildi_) return;
  gosterildi_ = true;
  calistir([this] { FormShow(); });
}

void Tbar_kart_F::FormShow() {
  // Registration comes first, because the dataset subscriptions and the refresh timer ignore the
  // card until both values are set.
  kart_acik = true;
  data_.etiket_karti = this;
  if (parentWidget())
    setWindowTitle(parentWidget()->window()->windowTitle());
  else
    setWindowTitle(QApplication::applicationDisplayName());
  // The text section is the one visible at start.
  Panel_YAZIEKLEClick();

  Dataset& bb = data_.bar_bilgi;
  Dataset& dz = data_.bar_dzyn;
  // Both design lists, in table order; the remembered design, else the last one, is current.
  QStringList adlar;
  if (data_.bar_dzyn2.Active()) {
    Dataset& d2 = data_.bar_dzyn2;
    // bar_dzyn2 is refreshed so the lists include newly saved designs. Names are listed in table
    // order, with duplicates and empty names included.
    d2.Refresh();
    for (d2.First(); !d2.Eof(); d2.Next()) adlar << d2.FieldByName(DIZAYN_ADI).AsString();
  }
  dizayn_listelerini_doldur(adlar);
  if (dz.Active() && !dz.IsEmpty()) {
    // Falls back to the last design when no name is remembered or the remembered name is no longer
    // found; a remembered design deleted since then shows the last row.
    if (hatirlanan_dizayn_.isEmpty() || !dz.Locate(DIZAYN_ADI, hatirlanan_dizayn_)) dz.Last();
    dizayn_secici_metni_ver(dz.FieldByName(DIZAYN_ADI).AsString());
  }

  // Tab 1 of the design pages is shown, and the cursor starts in the number field.
  PageControl_dizayn->setCurrentIndex(1);
  DBEdit_Numarasi->setFocus();

  // The preview starts as Code 128 with text "1". If setting the text before the symbology throws,
  // both are set again in the other order with errors ignored.
  try {
    FTQRBarcode_Onizleme->SetText(QStringLiteral("1"));
    FTQRBarcode_Onizleme->SetSymbologyName(QStringLiteral("Code 128"));
  } catch (...) {
    sessizce([this] {
      FTQRBarcode_Onizleme->SetSymbologyName(QStringLiteral("Code 128"));
      FTQRBarcode_Onizleme->SetText(QStringLiteral("1"));
    });
  }

  // An empty barcode table gets a new record in Insert so the card has a row to edit; a table
  // already inserting is left alone.
  if (bb.Active() && bb.IsEmpty() && bb.State() != DatasetState::Insert) bb.Insert();

  // The preview barcode then takes the record's number and format; errors from a format the
  // preview rejects are ignored.
  sessizce([this] { onizleme_barkodunu_kayittan_ver(); });
  data_.numara_kontrolu();

  // In excel_giris_modu a message is shown and GroupBox_excelgiris_1 is raised in place of the
  // right-hand menu.
  if (excel_giris_modu) {
    prompter().message(QStringLiteral("KISA BİR BİLGİLENDİRME !"), mesaj(2456) + mesaj(2457),
                       PromptIcon::Information);
    GroupBox_excelgiris_1->show();
    GroupBox_excelgiris_1->raise();
    Panel_sagmenu->hide();
  }

  gereksiz_buton_gorunumleri_olmasin();

  Dataset& ayar = data_.g_ayar;
  if (ayar.Active() && bb.Active()) {
    Field* ornekler = ayar.FindField(QStringLiteral("LOGICAL35"));
    // Samples are added when the settings table is empty, lacks LOGICAL35 or has it false, or when
    // the barcode table is empty.
    if (ayar.IsEmpty() || !ornekler || !ornekler->AsBoolean() || bb.IsEmpty()) {
      // A failure of Demo_Kayitlari_Ekle is held until the flag is posted, then rethrown to
      // FormShow's caller, calistir.
      std::exception_ptr hata;
      try {
        Demo_Kayitlari_Ekle(data_);
      } catch (...) {
        hata = std::current_exception();
      }
      // Set also when the samples failed, so the card does not try again next time.
      duzenle(ayar);
      ayar.FieldByName(QStringLiteral("LOGICAL35")).setAsBoolean(true);
      ayar.Post();
      if (hata) std::rethrow_exception(hata);
    }
  }

  RxDBComboBox_kagitboyutuChange();
  etiket_onizlemesini_ciz();
  RxDBComboBox_kagitboyutuChange();

  // Skipped during a bulk operation. The record's ALPHA3 design name may move bar_dzyn, and the
  // card redraws only when the RowId actually changed.
  if (!toplu_islem_suruyor && dz.Active() && !dz.IsEmpty()) {
    // The record's own design wins over the remembered one: show what the selector now names.
    const qint64 onceki = dz.RowId();
    tekli_dizayni_sec();
    if (dz.RowId() != onceki) {
      gereksiz_buton_gorunumleri_olmasin();
      RxDBComboBox_kagitboyutuChange();
      etiket_onizlemesini_ciz();
    }
  }
}

// Derives the preview text from Numarasi by format. EAN 13 keeps the first 12 digits and EAN 8 the
// first 7, so "4006381333931" previews as "400638133393", while a shorter number passes unchanged.
// The text is set before the symbology.
void Tbar_kart_F::onizleme_barkodunu_kayittan_ver() {
  Dataset& bb = data_.bar_bilgi;
  if (!bb.Active()) return;
  const QString N = bb.FieldByName(QStringLiteral("Numarasi")).AsString();
  const QString F = bb.FieldByName(QStringLiteral("Formati")).AsString();
  QString metin = N;
  if (F == QLatin1String("EAN 13") && N.size() > 11)
    metin = N.left(12);
  else if (F == QLatin1String("EAN 8") && N.size() > 6)
    metin = N.left(7);
  else if (F == QLatin1String("UPC A"))
    metin = ean_veri_kismi(N, F);  // without a typed check digit
  FTQRBarcode_Onizleme->SetText(metin);
  FTQRBarcode_Onizleme->SetSymbologyName(F);
}

// Moves bar_dzyn to the design named in the record's ALPHA3 field and shows it in the selector; an
// empty or unknown name leaves both unchanged.
void Tbar_kart_F::tekli_dizayni_sec() {
  Dataset& bb = data_.bar_bilgi;
  Dataset& dz = data_.bar_dzyn;
  if (!bb.Active() || !dz.Active()) return;
  const QString ad = bb.FieldByName(QStringLiteral("ALPHA3")).AsString();
  if (!ad.isEmpty() && dz.Locate(DIZAYN_ADI, ad)) dizayn_secicide_sec(ad);
}

void Tbar_kart_F::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // FormActivate runs each time the open card becomes the active window.
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && kart_acik) FormActivate();
}

void Tbar_kart_F::FormActivate() {
  // A design saved without a name is listed as an empty line and stays choosable.
  if (ComboBox_dizaynadi->currentIndex() < 0 && ComboBox_dizaynadi->count() > 0)
    ComboBox_dizaynadi->setCurrentIndex(0);
}

void Tbar_kart_F::EscClick() {
  reject();
}

void Tbar_kart_F::reject() {
  // Esc can reach the card while one of its lists is open (without a window manager the list
  // grabs no keys): it closes the list and drops what was highlighted there; closing the card,
  // which saves its edits, takes a second Esc.
  if (QWidget* liste = QApplication::activePopupWidget()) {
    liste->close();
    return;
  }
  QDialog::reject();
}

// Every close path, Esc included, reaches done, so a save that fails in FormClose keeps the dialog
// open.
void Tbar_kart_F::done(int r) {
  if (!FormClose()) return;
  QDialog::done(r);
}

bool Tbar_kart_F::FormClose() {
  // A card that was never shown, or is already closed, has nothing to save and closes at once.
  if (!kart_acik || data_.etiket_karti != this) return true;
  excel_giris_modu = false;
  // Unsaved changes are kept without a question; a save that fails keeps the card open.
  const bool kaydedildi = calistir([this] {
    // Pending editor text is committed to the three datasets before their states are checked.
    for (DataSource* k : {bar_bilgi_S, bar_dzyn_S, bar_dzyn_dty_S}) k->commitEdited();
    if (duzenleniyor(data_.bar_bilgi)) data_.bar_bilgi.Post();
    if (duzenleniyor(data_.bar_dzyn))
      data_.bar_dzyn.Post();  // posts its detail record as well
    else if (duzenleniyor(data_.bar_dzyn_dty))
      data_.bar_dzyn_dty.Post();
  });
  if (!kaydedildi) return false;
  // The selector's text is remembered for the next card, which reads it back in its constructor.
  QSettings().setValue(secici_anahtari, ComboBox_dizaynadi->currentText());
  surukle_birak->unut();
  Timer1->stop();
  // These are cleared last, so a save that fails leaves the card registered and still receiving
  // refreshes.
  kart_acik = false;
  data_.etiket_karti = nullptr;
  return true;
}

// ---------------------------------------------------------------- sections

void Tbar_kart_F::bolumu_goster(QFrame* bolum, QFrame* dugme) {
  // Only the given section is shown; the other two are hidden.
  for (QFrame* b : {Panel_yaziekle_alt, Panel_resimekle_alt, Panel_dizayn_alt})
    b->setVisible(b == bolum);
  // The chosen section's button looks pressed in.
  for (QFrame* d : {Panel_YAZIEKLE, Panel_RESIMEKLE, Panel_DIZAYN}) {
    // The chosen button gets line width 1 and a sunken shadow; the others get width 4 and a raised
    // shadow.
    d->setLineWidth(d == dugme ? 1 : 4);
    d->setFrameShadow(d == dugme ? QFrame::Sunken : QFrame::Raised);
  }
}

void Tbar_kart_F::Panel_YAZIEKLEClick() {
  bolumu_goster(Panel_yaziekle_alt, Panel_YAZIEKLE);
}

void Tbar_kart_F::Panel_RESIMEKLEClick() {
  bolumu_goster(Panel_resimekle_alt, Panel_RESIMEKLE);
}

void Tbar_kart_F::Panel_DIZAYNClick() {
  bolumu_goster(Panel_dizayn_alt, Panel_DIZAYN);
  // Opening the design section also starts the preview panel's hint.
  Panel_onizleme_alt->ipucunu_baslat();
}

// ---------------------------------------------------------------- previews

void Tbar_kart_F::Panel_barkod_onizlemeClick() {
  calistir([this] { etiket_onizlemesini_ciz(); });
}

void Tbar_kart_F::buton_onizlemeClick() {
  calistir([this] { sayfa_onizlemesini_ciz(); });
}

// Builds the label at corner (0,0) from the current page input and the barcode record, sizes the
// preview surface to the label frame at Panel12's resolution and hands the objects to Panel12. It
// then refreshes the landscape template and the symbol options. Nothing is drawn without an
// active, non-empty design and an active barcode table.
void Tbar_kart_F::etiket_onizlemesini_ciz() {
  Dataset& dz = data_.bar_dzyn;
  if (!dz.Active() || dz.IsEmpty() || !data_.bar_bilgi.Active()) return;
  SayfaGirdisi g = gecerli_girdi(data_, false);
  g.olcum = false;  // also while the page preview is built
  g.onizleme = true;
  const TekKayit kayit(alan_okuyucu(data_.bar_bilgi));
  const EtiketSablonu sablon(g, kayit);
  const EtiketKosesi kose{0, 0};
  const QRectF cerceve = etiket_cercevesi(sablon.duzen(), kose);
  const std::vector<EtiketNesnesi> nesneler = sablon.etiket_nesneleri(kose, kayit);
  Panel_onizleme_alt->yuzeyi_boyutla(
      SheetPainter::cihaz_dikdortgeni(cerceve, Panel12->ppi(), Panel12->ppi()).size());
  Panel12->goster(cerceve, nesneler);
  yatay_sablonu_guncelle();
  sembol_ayarlarini_goster();
}

// Shows only the option rows whose family matches the current format's matrix family, and hides
// the whole group for formats with no matrix family. Only a row's label is checked for null.
void Tbar_kart_F::sembol_ayarlarini_goster() {
  const QString format = data_.bar_bilgi.Active()
                             ? data_.bar_bilgi.FieldByName(QStringLiteral("Formati")).AsString()
                             : QString();
  const int aile = int(barcode::matrixFamily(format));
  for (const SembolSecenegiSatiri& s : sembol_secenegi_satirlari_) {
    if (s.etiket) s.etiket->setVisible(s.aile == aile);
    s.kontrol->setVisible(s.aile == aile);
  }
  GroupBox_sembol_ayarlari->setVisible(aile != int(barcode::MatrixFamily::None));
}

// Copies symbology, options, text, margins and font from the preview barcode into the landscape
// template, always in normal orientation. Its height is BAR_BOYU, or 55 when that field is null.
// Errors from symbology and text are ignored.
void Tbar_kart_F::yatay_sablonu_guncelle() {
  TFTQRBarcode& s = *FTQRBarcode_Onizleme_yatay_sablon;
  TFTQRBarcode& b = *FTQRBarcode_Onizleme;
  Dataset& dz = data_.bar_dzyn;
  const Field& bar = dz.FieldByName(QStringLiteral("BAR_BOYU"));
  s.BeginUpdate();
  sessizce([&] {
    s.SetSymbologyName(b.SymbologyName());
    sembol_seceneklerini_uygula(*s.Symbology(), sembol_secenekleri(alan_okuyucu(dz)));
    s.SetText(b.Text());
  });
  s.SetOrientation(boNormal);
  s.Margins().SetLeft(b.Margins().Left());
  s.Margins().SetRight(b.Margins().Right());
  s.Margins().SetTop(b.Margins().Top());
  s.Margins().SetBottom(b.Margins().Bottom());
  s.setFont(b.font());
  s.SetAutoSize(true);
  s.resize(s.width(), bar.IsNull() ? 55 : static_cast<int>(bar.AsInteger()));
  s.EndUpdate();
}

void Tbar_kart_F::sayfa_onizlemesini_ciz() {
  Dataset& dz = data_.bar_dzyn;
  if (!dz.Active()) return;
  // An empty design table gets one blank design inserted and posted, so there is something to
  // measure.
  if (dz.IsEmpty()) {
    dz.Insert();
    dz.Post();
  }
  etiket_onizlemesini_ciz();

  // The flag is set for the length of this call and the preview button is hidden; Goster's
  // destructor shows the button again on every exit, early return or exception.
  BayrakTut suruyor(sayfa_onizleme_suruyor);
  QPushButton* dugme = Panel_onizleme_alt->buton_onizleme;
  dugme->hide();
  struct Goster {
    QPushButton* d;
    ~Goster() { d->show(); }
  } goster{dugme};
  SayfaOnizleme& panel = *Panel_onizleme_alt->QRPreview1;
  panel.temizle();

  // The measuring build gives the printed page; the miniature takes the page's orientation.
  SayfaGirdisi g = gecerli_girdi(data_, false);
  g.olcum = true;
  const TekKayit kayit(alan_okuyucu(data_.bar_bilgi));
  const EtiketSablonu olcum(g, kayit);
  const SheetPage& sayfa = olcum.sayfa();
  const bool yatay = sayfa.yon == SayfaYonu::Yatay;
  // Without a measured paper size the last sample size is used, and landscape swaps width and
  // height, so 210x297 becomes 297x210.
  QSizeF kagit = sayfa.kagitMm.value_or(ornek_kagit_);
  if (yatay) kagit.transpose();
  Panel_onizleme_alt->sayfa_yonu(yatay);
  // Horizontal and vertical scales are separate, so the miniature page stretches to fill the panel
  // on each axis.
  const SayfaOlcegi olcek{panel.width() / static_cast<double>(birim::mm(kagit.width())),
                          panel.height() / static_cast<double>(birim::mm(kagit.height()))};
  // This is the key compared when the number or format is left. It is stored before the early
  // return below, so it is recorded even when the barcode is hidden.
  numara_girisi_ =
      DBEdit_Numarasi->text() + QLatin1Char('\n') + RxDBComboBox_Formati->currentText();

  // Nothing but the barcodes is shown, each where it prints on its label.
  if (FTQRBarcode_Onizleme->isHidden()) return;
  const double p = Panel12->ppi();
  const QRect barkod = FTQRBarcode_Onizleme->geometry();
  // The preview barcode's pixel rectangle is converted to 96-dpi units; at 144 ppi, a barcode 300
  // px wide becomes 200.
  const QRect rapor(birim::R(barkod.x() * 96 / p), birim::R(barkod.y() * 96 / p),
                    birim::R(barkod.width() * 96 / p), birim::R(barkod.height() * 96 / p));
  // The miniatures use the measured layout and the design's number of labels per column, and each
  // one draws a grabbed image of the preview barcode.
  panel.goster(minyatur_barkodlar(olcum.duzen(), etiket_sayisi_dikeyde(g.dizayn), rapor, olcek,
                                  panel.size()),
               FTQRBarcode_Onizleme->grab().toImage());
}

void Tbar_kart_F::sayfa_onizleme_bilesenlerini_sil() {
  Panel_onizleme_alt->QRPreview1->temizle();
}

// ---------------------------------------------------------------- the preview barcode

QString Tbar_kart_F::onizleme_metni() const {
  return FTQRBarcode_Onizleme->Text();
}

QString Tbar_kart_F::onizleme_formati() const {
  return FTQRBarcode_Onizleme->SymbologyName();
}

void Tbar_kart_F::onizleme_metni_ver(const QString& metin) {
  FTQRBarcode_Onizleme->SetText(metin);
}

void Tbar_kart_F::onizleme_formati_ver(const QString& format) {
  FTQRBarcode_Onizleme->SetSymbologyName(format);
  sembol_ayarlarini_goster();
}

void Tbar_kart_F::onizleme_hizalamasi_ver(int hizalama, int genislik) {
  static constexpr TAlignment hizalar[] = {taLeftJustify, taCenter, taRightJustify};
  // hizalama values 0, 1 and 2 map to left, centre and right, and any other value falls back to
  // left. Centre and right also resize the barcode to a width of genislik.
  FTQRBarcode_Onizleme->SetAlignment(hizalama >= 0 && hizalama <= 2 ? hizalar[hizalama]
                                                                    : taLeftJustify);
  if (hizalama == 1 || hizalama == 2)
    FTQRBarcode_Onizleme->resize(genislik, FTQRBarcode_Onizleme->height());
}

void Tbar_kart_F::onizleme_kenarlari_ver(int sol, int ust, int sag, int alt) {
  TFTBarcodeMargins& m = FTQRBarcode_Onizleme->Margins();
  m.SetLeft(sol);
  m.SetTop(ust);
  m.SetRight(sag);
  m.SetBottom(alt);
}

void Tbar_kart_F::onizleme_fontu_ver(const OnizlemeFontu& font) {
  QFont f = FTQRBarcode_Onizleme->font();
  if (font.ad) f.setFamily(*font.ad);
  // The size applies only when given and positive, and a missing name keeps the current family.
  if (font.boyut && *font.boyut > 0) f.setPointSizeF(*font.boyut);
  f.setBold(font.kalin);
  f.setItalic(font.egik);
  f.setUnderline(font.alti_cizili);
  f.setStrikeOut(font.ustu_cizili);
  FTQRBarcode_Onizleme->setFont(f);
  // The colour number goes through yazi_rengi as text; a value it cannot read leaves the text
  // colour unchanged.
  if (font.renk)
    if (const auto c = yazi_rengi(QString::number(*font.renk)))
      FTQRBarcode_Onizleme->Renderer().SetTextColor(*c);
}

double Tbar_kart_F::mm_px() const {
  return Panel12->mm_px();
}

// ---------------------------------------------------------------- warning

void Tbar_kart_F::uyari_goster(int mesaj_no) {
  // Shows message mesaj_no and starts Timer1, whose ticks make the label blink.
  Label_uyari->setText(mesaj(mesaj_no));
  Label_uyari->show();
  Timer1->start();
}

void Tbar_kart_F::uyariyi_temizle() {
  Timer1->stop();
  Label_uyari->hide();
}

void Tbar_kart_F::Timer1Timer() {
  Dataset& bb = data_.bar_bilgi;
  // Each tick toggles the warning while the barcode table has records; with no records the warning
  // stays hidden.
  if (!bb.Active() || bb.IsEmpty())
    Label_uyari->hide();
  else
    Label_uyari->setVisible(Label_uyari->isHidden());
}

// ---------------------------------------------------------------- object rows

void Tbar_kart_F::gereksiz_buton_gorunumleri_olmasin() {
  Dataset& dz = data_.bar_dzyn;
  // The barcode font button hides when the design prints the number. Rows from slot 1 on show
  // their button and editor only while their checkbox is ticked, and rows without a checkbox are
  // skipped.
  const bool numara_yazsin = dz.Active() && !dz.IsEmpty() &&
                             dz.FieldByName(QStringLiteral("Barkod_No_Yazsin")).AsBoolean();
  Button_barkod_fontu->setVisible(!numara_yazsin);
  for (size_t slot = 1; slot < satirlar_.size(); ++slot) {
    NesneSatiri& s = satirlar_[slot];
    if (!s.cbox) continue;
    const bool acik = s.cbox->isChecked();
    s.btn->setVisible(acik);
    s.editor->setVisible(acik);
  }
}

void Tbar_kart_F::NesneDugmesiClick(int slot) {
  calistir([this, slot] {
    Dataset& bb = data_.bar_bilgi;
    // An inserted record is posted and reopened for editing before the dialog opens.
    if (bb.State() == DatasetState::Insert) {
      // The dialog edits a stored record.
      bb.Post();
      bb.Edit();
    }
    // Slot 21 opens bar_sys, slots up to 10 open the barcode design detail, and the rest open the
    // image design detail; slot 15, for example, opens rsm_dzyn_detay.
    const NesnePenceresi pencere = slot == 21   ? NesnePenceresi::bar_sys
                                   : slot <= 10 ? NesnePenceresi::bar_dzyn_detay
                                                : NesnePenceresi::rsm_dzyn_detay;
    nesne_penceresi_ac(pencere, this, slot);
    etiket_onizlemesini_ciz();
  });
}

void Tbar_kart_F::NesneAyarlariClick(int slot) {
  // Slot 0 opens the design section on tab 2 instead of an object dialog.
  if (slot == 0) {
    Panel_DIZAYNClick();
    PageControl_dizayn->setCurrentIndex(2);  // "Etiket İçeriği - Barkodun Dizaynı"
    return;
  }
  // Slots up to 21 belong to the text section. Higher slots use the image section, on tab 0 up to
  // slot 37 and tab 1 above it; slot 40 shows tab 1.
  if (slot <= 21) {
    Panel_YAZIEKLEClick();
  } else {
    Panel_RESIMEKLEClick();
    PageControl_resim->setCurrentIndex(slot <= 37 ? 0 : 1);
  }
  NesneDugmesiClick(slot);
}

// ---------------------------------------------------------------- design lists

void Tbar_kart_F::dizayn_listelerini_doldur(const QStringList& adlar) {
  // The current text is kept across the refill and reselected if the new names still contain it.
  const QString secili = ComboBox_dizaynadi->currentText();
  ComboBox_dizaynadi->clear();
  ComboBox_dizaynadi->addItems(adlar);
  const int i = ComboBox_dizaynadi->findText(secili);
  if (i >= 0) ComboBox_dizaynadi->setCurrentIndex(i);
  DBComboBox_teklidizayn_adi->setChoices(adlar);  // keeps the record's design name shown
}

void Tbar_kart_F::dizayn_secici_metni_ver(const QString& ad) {
  // An unknown name leaves the selection unchanged.
  const int i = ComboBox_dizaynadi->findText(ad);
  if (i >= 0) ComboBox_dizaynadi->setCurrentIndex(i);
}

void Tbar_kart_F::dizayn_secicide_sec(const QString& ad) {
  dizayn_secici_metni_ver(ad);
  ComboBox_dizaynadi->update();
}

void Tbar_kart_F::dizayn_adina_git() {
  Panel_DIZAYNClick();
  PageControl_dizayn->setCurrentIndex(0);
  DBEdit_dizayn_adi->setFocus();
}

QStringList Tbar_kart_F::dizayn_listesi() {
  QStringList l;
  for (int i = 0; i < ComboBox_dizaynadi->count(); ++i) l << ComboBox_dizaynadi->itemText(i);
  return l;
}

QString Tbar_kart_F::gecerli_dizayn() {
  return ComboBox_dizaynadi->currentText();
}

void Tbar_kart_F::ComboBox_dizaynadiClick() {
  // An empty selection falls back to the first name; bar_dzyn then moves to the chosen name and
  // both previews redraw. If that throws, the same steps run again with errors ignored.
  auto sec = [this] {
    if (ComboBox_dizaynadi->currentIndex() < 0 && ComboBox_dizaynadi->count() > 0)
      ComboBox_dizaynadi->setCurrentIndex(0);
    data_.bar_dzyn.Locate(DIZAYN_ADI, ComboBox_dizaynadi->currentText());
    etiket_onizlemesini_ciz();
    sayfa_onizlemesini_ciz();
  };
  try {
    sec();
  } catch (...) {
    sessizce(sec);
  }
}

void Tbar_kart_F::DizaynAraClick() {
  calistir([this] {
    Dataset& dz = data_.bar_dzyn;
    Dataset& d2 = data_.bar_dzyn2;
    const QString no = QStringLiteral("AUTO_BARDZYN_NO");
    // The search dataset is first positioned on the current design's AUTO_BARDZYN_NO.
    if (dz.Active() && d2.Active() && !dz.IsEmpty()) d2.Locate(no, dz.FieldByName(no).Value());
    // Reset before opening, because the search window sets it on a pick; a window that fails to
    // open, or closes without a pick, changes nothing.
    dizayn_secildi = false;
    if (!pencere_ac(Pencere::dzyn_ara, this) || !dizayn_secildi) return;
    // The pick is carried back to bar_dzyn by the same number, then shown in the selector and the
    // page preview.
    dz.Locate(no, d2.FieldByName(no).Value());
    dizayn_secici_metni_ver(dz.FieldByName(DIZAYN_ADI).AsString());
    sayfa_onizlemesini_ciz();
  });
}

void Tbar_kart_F::BarkodAraClick() {
  calistir([this] {
    aramada_secildi = false;
    if (!pencere_ac(Pencere::bar_arama, this) || !aramada_secildi) return;
    // When the picked record cannot be reached in bar_bilgi, the user is told and the card stays
    // as it is.
    if (!aranan_kayda_git(data_)) {
      prompter().message(QStringLiteral("Bilgi"),
                         QStringLiteral("Seçtiğiniz kayıt kartta açılamadı: kayıt bu arada "
                                        "silinmiş ya da listenin süzgecinin (yalnız seçili "
                                        "kayıtlar) dışında kalıyor."),
                         PromptIcon::Information);
      return;
    }
    gereksiz_buton_gorunumleri_olmasin();
  });
}

// ---------------------------------------------------------------- page setup

void Tbar_kart_F::yazici_tipini_sor() {
  // An empty hook yields an empty printer type.
  yazici_tipi = yazici_sorusu ? yazici_sorusu(this) : QString();
}

void Tbar_kart_F::kagit_boyutu_grubunu_ayarla(const QString& kagit_boyutu) {
  // kagit_olcusu_girilir decides whether the size can be typed. The group, its save button and
  // both size editors are enabled and coloured light yellow and white when it can, and greyed in
  // the button colour when it cannot.
  const bool girilir = kagit_olcusu_girilir(kagit_boyutu);
  GroupBox_kagit_boyutu->setEnabled(girilir);
  Button_kagit_kaydet->setEnabled(girilir);
  QPalette grup = GroupBox_kagit_boyutu->palette();
  grup.setColor(QPalette::Window, girilir ? acik_sari : palette().color(QPalette::Button));
  GroupBox_kagit_boyutu->setPalette(grup);
  for (BoundLineEdit* e : {DBEdit_kagit_eni, DBEdit_kagit_boyu}) {
    QPalette p = e->palette();
    p.setColor(QPalette::Base, girilir ? QColor(Qt::white) : palette().color(QPalette::Button));
    e->setPalette(p);
  }
}

void Tbar_kart_F::RxDBComboBox_kagitboyutuChange() {
  // The combo's choice is written to its field first, so the group and the design use the same
  // paper name.
  RxDBComboBox_kagitboyutu->commit();
  const QString ad = RxDBComboBox_kagitboyutu->currentText();
  kagit_boyutu_grubunu_ayarla(ad);
  // Nothing is applied to an inactive or empty design. Otherwise kagit_adini_uygula takes the
  // previous sample size and kagit_olcusu and returns the new sample size.
  if (!data_.bar_dzyn.Active() || data_.bar_dzyn.IsEmpty()) return;
  ornek_kagit_ = kagit_adini_uygula(data_.bar_dzyn, ad, ornek_kagit_, kagit_olcusu);
}

void Tbar_kart_F::KagitBilgiClick() {
  prompter().message(QStringLiteral("Bilgi"), mesaj(1016) + mesaj(1017), PromptIcon::Information);
}

// ---------------------------------------------------------------- barcode tab

void Tbar_kart_F::HizalamaClick(int secim) {
  // Centre and right alignment show a warning first; the preview redraws for any choice.
  if (secim == 1 || secim == 2)
    prompter().message(QStringLiteral("Bilgi"), mesaj(1018), PromptIcon::Warning);
  // The alignment has no change rule of its own: the card redraws.
  calistir([this] { etiket_onizlemesini_ciz(); });
}

void Tbar_kart_F::YaziFontuClick() {
  calistir([this] {
    Dataset& dz = data_.bar_dzyn;
    if (!dz.Active()) return;
    // An inserted design is posted and reopened for editing before its fields change.
    if (dz.State() == DatasetState::Insert) {
      dz.Post();
      dz.Edit();
    }
    auto alan = [&](const char* ad) -> Field& { return dz.FieldByName(QString::fromLatin1(ad)); };
    // The dialog starts from the stored font, and fields that fail to read are skipped.
    FontChoice secim;
    sessizce([&] {
      if (const auto c = yazi_rengi(alan("BAR_F_COLOR").AsString())) secim.color = *c;
      if (!alan("BAR_F_NAME").IsNull()) secim.font.setFamily(alan("BAR_F_NAME").AsString());
      if (!alan("BAR_F_SIZE").IsNull() && alan("BAR_F_SIZE").AsFloat() > 0)
        secim.font.setPointSizeF(alan("BAR_F_SIZE").AsFloat());
      secim.font.setBold(alan("BAR_F_BOLD").AsBoolean());
      secim.font.setItalic(alan("BAR_F_ITALIC").AsBoolean());
      secim.font.setUnderline(alan("BAR_F_UNDERLINE").AsBoolean());
      secim.font.setStrikeOut(alan("BAR_F_STRIKEOUT").AsBoolean());
    });
    // An empty font_sec hook or a cancelled dialog writes nothing.
    if (const std::optional<FontChoice> yeni = font_sec ? font_sec(this, secim) : std::nullopt) {
      duzenle(dz);
      const FontChanges d = changedParts(secim, *yeni);  // only what the user changed
      if (d.color) alan("BAR_F_COLOR").setAsString(yazi_rengi_metni(yeni->color));
      if (d.family) alan("BAR_F_NAME").setAsString(yeni->font.family());
      if (d.size) alan("BAR_F_SIZE").setAsFloat(yeni->font.pointSizeF());
      if (d.bold) alan("BAR_F_BOLD").setAsBoolean(yeni->font.bold());
      if (d.italic) alan("BAR_F_ITALIC").setAsBoolean(yeni->font.italic());
      if (d.underline) alan("BAR_F_UNDERLINE").setAsBoolean(yeni->font.underline());
      if (d.strikeOut) alan("BAR_F_STRIKEOUT").setAsBoolean(yeni->font.strikeOut());
      dz.Post();
    }
    // The font fields have no change rule; this one's redraws the preview.
    duzenle(dz);
    Field& marjin = alan("BARKOD_SOL_MARGIN");
    marjin.setValue(marjin.Value());
  });
}

void Tbar_kart_F::VarsayilanDegerleriClick() {
  calistir([this] {
    // Only a Yes answer resets; any other answer leaves every field as it is.
    if (prompter().question(QStringLiteral("Onayla"), mesaj(1008), PromptIcon::Question,
                            PromptButton::Yes | PromptButton::No | PromptButton::Cancel,
                            PromptButton::No) != PromptButton::Yes)
      return;
    Dataset& dz = data_.bar_dzyn;
    duzenle(dz);
    struct Deger {
      const char* alan;
      QVariant deger;
    };
    const Deger degerler[] = {
        {"BARKOD_UST_MESAFE", 0},
        {"BARKOD_SOL_MESAFE", 0},
        {"BARKOD_ACI", 0},
        {"BAR_BOYU", 45},
        {"BAR_KALINLIGI", 10},
        {"BAR_CIZGILERINI_GOSTERME", false},
        {"BARKOD_SOL_MARGIN", 5},
        {"BARKOD_UST_MARGIN", 5},
        {"BARKOD_ALT_MARGIN", 5},
        {"BARKOD_SAG_MARGIN", 5},
        {"BAR_F_COLOR", QStringLiteral("-16777208")},
        {"BAR_F_NAME", QStringLiteral("Tahoma")},
        {"BAR_F_SIZE", 8},
        {"BAR_F_BOLD", false},
        {"BAR_F_ITALIC", false},
        {"BAR_F_UNDERLINE", false},
        {"BAR_F_STRIKEOUT", false},
    };
    for (const Deger& d : degerler) dz.FieldByName(QString::fromLatin1(d.alan)).setValue(d.deger);
    // The two-dimensional symbols go back to their symbology's own choices.
    for (const FieldDef& f : sembolSecenegiAlanlari()) dz.FieldByName(f.name).Clear();
    // The saved default format and number in the settings table are then cleared too, when that
    // table is open; the design itself is left unposted here.
    Dataset& ayar = data_.g_ayar;
    if (!ayar.Active()) return;
    duzenle(ayar);
    ayar.FieldByName(QStringLiteral("DEFAULT_BAR_FORMAT")).Clear();
    ayar.FieldByName(QStringLiteral("DEFAULT_BAR_NO")).Clear();
    ayar.Post();
  });
}

// ---------------------------------------------------------------- print and help

void Tbar_kart_F::YazdirClick() {
  calistir([this] { kart_baskisi(data_, this); });
}

// Converts the template's pixel width to 96-dpi units; 192 px at 192 ppi gives 96.
std::optional<int> Tbar_kart_F::yatay_barkod_genisligi() {
  const double p = Panel12->ppi();
  return birim::R(FTQRBarcode_Onizleme_yatay_sablon->width() * 96 / p);
}

// Printing shows a freshly updated landscape template; baski_bitti hides it and returns to design
// tab 2.
void Tbar_kart_F::baski_basladi() {
  yatay_sablonu_guncelle();
  FTQRBarcode_Onizleme_yatay_sablon->show();
}

void Tbar_kart_F::baski_bitti() {
  PageControl_dizayn->setCurrentIndex(2);
  FTQRBarcode_Onizleme_yatay_sablon->hide();
}

QString Tbar_kart_F::yardim_sayfasi(int sayfa) {
  // sayfa indexes yardim_dosyalari directly, so only 0, 1 and 2 are valid.
  return QDir(program_dizini())
      .filePath(QStringLiteral("Help/") + QLatin1String(yardim_dosyalari[sayfa]));
}

void Tbar_kart_F::YardimClick(int sayfa) {
  const QString dosya = yardim_sayfasi(sayfa);
  // A missing file and a failed open get separate messages.
  if (!QFileInfo::exists(dosya)) {
    prompter().message(
        QStringLiteral("Bilgi"),
        QStringLiteral("Yardım sayfası bulunamadı:\r") + QDir::toNativeSeparators(dosya),
        PromptIcon::Information);
    return;
  }
  if (!sayfa_ac || !sayfa_ac(dosya))
    prompter().message(
        QStringLiteral("Bilgi"),
        QStringLiteral("Yardım sayfası açılamadı:\r") + QDir::toNativeSeparators(dosya),
        PromptIcon::Warning);
}

// ---------------------------------------------------------------- table actions

void Tbar_kart_F::barkod_kaydet() {
  calistir([this] {
    bar_bilgi_S->commitEdited();
    if (duzenleniyor(data_.bar_bilgi)) data_.bar_bilgi.Post();
  });
}

void Tbar_kart_F::barkod_iptal() {
  calistir([this] {
    if (duzenleniyor(data_.bar_bilgi)) data_.bar_bilgi.Cancel();
  });
}

void Tbar_kart_F::barkod_ekle() {
  calistir([this] {
    bar_bilgi_S->commitEdited();
    data_.bar_bilgi.Insert();
    DBEdit_Numarasi->setFocus();
  });
}

void Tbar_kart_F::barkod_sil() {
  calistir([this] {
    // Delete runs when there are records or an insert is pending; an empty table with no insert is
    // left alone.
    if (!data_.bar_bilgi.IsEmpty() || duzenleniyor(data_.bar_bilgi)) data_.bar_bilgi.Delete();
  });
}

void Tbar_kart_F::dizayn_kaydet() {
  surukle_birak->unut();  // saved moves are not taken back
  calistir([this] {
    bar_dzyn_S->commitEdited();
    bar_dzyn_dty_S->commitEdited();
    // A posted design also posts its detail, so the detail is posted on its own only when the
    // design is not being edited.
    if (duzenleniyor(data_.bar_dzyn))
      data_.bar_dzyn.Post();
    else if (duzenleniyor(data_.bar_dzyn_dty))
      data_.bar_dzyn_dty.Post();
  });
}

void Tbar_kart_F::dizayn_iptal() {
  surukle_birak->unut();
  calistir([this] {
    // The detail is cancelled before its design.
    if (duzenleniyor(data_.bar_dzyn_dty)) data_.bar_dzyn_dty.Cancel();
    if (duzenleniyor(data_.bar_dzyn)) data_.bar_dzyn.Cancel();
  });
}

void Tbar_kart_F::dizayn_ekle() {
  calistir([this] {
    bar_dzyn_S->commitEdited();
    data_.bar_dzyn.Insert();
  });
}

void Tbar_kart_F::dizayn_sil() {
  calistir([this] {
    // Delete is skipped when the design table is empty.
    if (!data_.bar_dzyn.IsEmpty()) data_.bar_dzyn.Delete();
  });
}
