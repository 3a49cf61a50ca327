#include "hata_cozumu_U.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "store/prompter.h"

namespace {

const QString tikla = QStringLiteral("\n( çalıştırmak için tıklayın )");

QLabel* etiket(const QString& metin, QWidget* sahip, bool kalin = false) {
  auto* l = new QLabel(metin, sahip);
  l->setWordWrap(true);
  if (kalin) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

}  // namespace

QString dis_program_bul(const QString& program_dizini, const QString& ad) {
  QStringList adlar{ad};
#ifndef Q_OS_WIN
  if (ad.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)) adlar << ad.chopped(4);
#endif
  const QDir kok(program_dizini);
  for (const QString& klasor : {kok.filePath(QStringLiteral("Help")), kok.path()})
    for (const QString& a : adlar) {
      const QFileInfo f(QDir(klasor).filePath(a));
      if (f.isFile()) return f.absoluteFilePath();
    }
  return {};
}

QString dis_program_bulunamadi_metni(const QString& program_dizini, const QString& ad) {
  return QDir(program_dizini).filePath(QStringLiteral("Help/") + ad) +
         QStringLiteral(" Dosyası Bulunamadı..\r\r\r") + QStringLiteral("Dilerseniz, ZENTORIKA ") +
         QStringLiteral("KARTELON") + QStringLiteral(" programını;\r\r") +
         QStringLiteral("Denetim Masası > Program Ekle-Kaldır bölümünden Kaldırıp - \r") +
         QStringLiteral("programın web sitesinden yeniden indirip kurabilirsiniz.");
}

QStringList yedek_yeri_metni(const QString& yedek_dizini, const QString& program_dizini,
                             const QDate& bugun) {
  QStringList s{QString(), QStringLiteral("  PROGRAMA AİT YEDEKLER NEREDE BULUNUYOR?"), QString()};
  if (yedek_dizini.isEmpty()) {
    s << QStringLiteral(
        "  Yedeklerin bulunduğu yeri aşağıdaki ipuçlarını kullanarak bulmayı deneyiniz.");
  } else {
    s << QStringLiteral("  Verilerin Yedeklendiği Yer:") << QStringLiteral("  ") + yedek_dizini
      << QStringLiteral(
             "  Eğer yukarıda belirtilen klasörün içinde yedek dosyası bulamazsanız aşağıdaki "
             "ipuçlarından faydalanabilirsiniz.");
  }
  const QString ay = bugun.toString(QStringLiteral("yyyyMM"));
  const QString gun = bugun.toString(QStringLiteral("yyyyMMdd"));
  s << QString()
    << QStringLiteral(
           "İPUCU-1:     Bilgisayarım -> D:\\ZENTORIKA_YEDEK klasörünün içinde "
           "bulunabilir.")
    << QString()
    << QStringLiteral("İPUCU-2:     Bilgisayarım -> ") + program_dizini +
           QStringLiteral("\\BACKUPS") + QStringLiteral("  klasörü içinde bulunabilir.")
    << QString() << QStringLiteral("İPUCU-3:     Yedeklerinizin yerini hala tespit edememişseniz;")
    << QStringLiteral(
           "                      Başlat Menüsü -> Ara-> tıklatarak, bulmak istediğiniz tarihli "
           "klasör adını yazıp aratınız.")
    << QStringLiteral("                      Örnek: Bu ayın yedekleri için  ") + ay +
           QStringLiteral("  yazıp aratınız.")
    << QStringLiteral("                      Örnek: Bugünün yedeği için  ") + gun +
           QStringLiteral("  yazıp aratınız.");
  return s;
}

QStringList yedek_yapistirma_metni(const QString& program_dizini) {
  return {QString(),
          QStringLiteral("  YEDEK NEREYE YAPIŞTIRILIR?"),
          QString(),
          QStringLiteral("  1- Programı kapatınız."),
          QStringLiteral("  2- Geri yüklemek istediğiniz tarihli yedek klasörünü kopyalayınız."),
          QStringLiteral("  3- Programın klasörünü açınız: ") + program_dizini,
          QStringLiteral("  4- Kopyaladığınız klasörü oraya yapıştırınız."),
          QStringLiteral("  5- Oradaki \"Data\" klasörünün adını başka bir ad yapınız "
                         "(örneğin \"Data2\", \"Data5\", \"EskiData\")."),
          QStringLiteral("  6- Yapıştırdığınız tarihli klasörün adını \"Data\" yapınız."),
          QStringLiteral("  7- Geri yükleme tamamlandı; programı başlatabilirsiniz.")};
}

QStringList kisa_bilgilendirme_metni() {
  return {QString(),
          QStringLiteral("  KISA BİR BİLGİLENDİRME"),
          QString(),
          QStringLiteral("  Yedekler yıl, ay ve gün sırasıyla adlandırılmış klasörlerdir "
                         "(örneğin 20240131) ve o tarihe kadar girilen verileri içerir."),
          QString(),
          QStringLiteral("  Veritabanı hatalarında önce VERI_KURTAR onarım programını "
                         "çalıştırınız."),
          QStringLiteral("  Sorun devam ederse yedekten geri yükleme programını kullanınız "
                         "ya da en son tarihli yedeğinizi elle geri yükleyiniz "
                         "(\"Yedek Nereye Yapıştırılır?\")."),
          QStringLiteral("  Yedeklerinizi bulamıyorsanız \"Yedeklerim Nerede Bulunur?\" "
                         "düğmesindeki ipuçlarını kullanınız.")};
}

Thata_cozumu_F::Thata_cozumu_F(HataCozumuOrtami ortam, QWidget* sahip)
    : QDialog(sahip), ortam_(std::move(ortam)) {
  if (sahip) setWindowTitle(sahip->windowTitle());
  auto* duzen = new QVBoxLayout(this);
  duzen->addWidget(etiket(QStringLiteral("VERİTABANINIZ AÇILIRKEN HATA OLUŞTU"), this, true));
  duzen->addWidget(etiket(QStringLiteral("Veritabanınız Açılırken Hata Oluştu !"), this));
  Label_hata_msg_eng = etiket(QString(), this);
  Label_hata_msg_eng->setTextInteractionFlags(Qt::TextSelectableByMouse);
  duzen->addWidget(Label_hata_msg_eng);
  duzen->addWidget(etiket(
      QStringLiteral("Genel Hata Nedeni: Programın anlık (normal olmayan yöntemlerle) "
                     "kapatılması, anlık elektrik kesintisi, eksik güncelleme, virüs bulaşması "
                     "vs. olabilir."),
      this));
  duzen->addWidget(etiket(QStringLiteral("Oluşan hatayı düzeltmek için, lütfen sırasıyla "
                                         "aşağıdaki adımları  uygulayınız."),
                          this, true));

  auto* adimlar = new QGridLayout;
  auto adim = [&](int satir, const QString& no, const QString& baslik) {
    adimlar->addWidget(etiket(no, this, true), satir, 0);
    auto* d = new QPushButton(baslik, this);
    adimlar->addWidget(d, satir, 1);
    return d;
  };
  veri_kurtar_dugmesi = adim(0, QStringLiteral("1-"),
                             QStringLiteral("VERI_KURTAR Veritabanı Onarım Programı") + tikla);
  geri_yukle_dugmesi =
      adim(1, QStringLiteral("2-"), QStringLiteral("YEDEKTEN GERİ YÜKLEME PROGRAMI") + tikla);
  irtibat_dugmesi = adim(2, QStringLiteral("3-"), QStringLiteral("ZENTORIKA - İrtibat"));
  duzen->addLayout(adimlar);

  auto* yardimlar = new QHBoxLayout;
  yedeklerim_nerede_dugmesi = new QPushButton(QStringLiteral("Yedeklerim Nerede Bulunur?"), this);
  yedek_nereye_dugmesi = new QPushButton(QStringLiteral("Yedek Nereye Yapıştırılır?"), this);
  bilgilendirme_dugmesi = new QPushButton(QStringLiteral("Kısa Bir Bilgilendirme.."), this);
  for (QPushButton* d : {yedeklerim_nerede_dugmesi, yedek_nereye_dugmesi, bilgilendirme_dugmesi})
    yardimlar->addWidget(d);
  duzen->addLayout(yardimlar);

  oto_hata_duzelt_dugmesi = new QPushButton(
      QStringLiteral("\"Otomatik Hata Düzeltme\" yöntemiyle sorun gidermeyi denemek için "
                     "tıklayınız."),
      this);
  duzen->addWidget(oto_hata_duzelt_dugmesi);

  yardim_paneli = new QFrame(this);
  yardim_paneli->setFrameShape(QFrame::StyledPanel);
  auto* panel_duzeni = new QVBoxLayout(yardim_paneli);
  yardim_metni = new QPlainTextEdit(yardim_paneli);
  yardim_metni->setReadOnly(true);
  yardim_metni->setMinimumHeight(240);
  tamam_dugmesi = new QPushButton(QStringLiteral("&TAMAM"), yardim_paneli);
  panel_duzeni->addWidget(yardim_metni);
  panel_duzeni->addWidget(tamam_dugmesi, 0, Qt::AlignRight);
  yardim_paneli->hide();
  duzen->addWidget(yardim_paneli);

  cikis_dugmesi = new QPushButton(QStringLiteral(" ÇIKIŞ "), this);
  cikis_dugmesi->setToolTip(QStringLiteral("Formu Kapat..          (Esc)"));
  duzen->addWidget(cikis_dugmesi, 0, Qt::AlignRight);

  setMinimumWidth(680);

  connect(veri_kurtar_dugmesi, &QPushButton::clicked, this,
          [this] { dis_programi_calistir(veri_kurtar_programi); });
  connect(geri_yukle_dugmesi, &QPushButton::clicked, this, &Thata_cozumu_F::GeriYukleClick);
  connect(yedeklerim_nerede_dugmesi, &QPushButton::clicked, this,
          &Thata_cozumu_F::yedeklerim_nerede);
  connect(yedek_nereye_dugmesi, &QPushButton::clicked, this,
          [this] { yardimi_goster(yedek_yapistirma_metni(ortam_.program_dizini)); });
  connect(bilgilendirme_dugmesi, &QPushButton::clicked, this,
          [this] { yardimi_goster(kisa_bilgilendirme_metni()); });
  connect(irtibat_dugmesi, &QPushButton::clicked, this, [this] {
    if (ortam_.hakkinda) ortam_.hakkinda(this);
  });
  connect(tamam_dugmesi, &QPushButton::clicked, yardim_paneli, &QWidget::hide);
  connect(cikis_dugmesi, &QPushButton::clicked, this, &QDialog::reject);
}

void Thata_cozumu_F::hatayi_goster(const QString& mesaj, const QString& sinif) {
  Label_hata_msg_eng->setText(QStringLiteral("Hata Mesajı : ") + mesaj + QStringLiteral("\n\n") +
                              QStringLiteral("Hata Sınıfı : ") + sinif);
}

void Thata_cozumu_F::dis_programi_calistir(const QString& ad) {
  const QString yol = dis_program_bul(ortam_.program_dizini, ad);
  if (yol.isEmpty()) {
    prompter().warning(QStringLiteral("Hata"),
                       dis_program_bulunamadi_metni(ortam_.program_dizini, ad));
    return;
  }
  // The external program needs the table files to itself: close them and end this program.
  if (ortam_.tablolari_kapat) ortam_.tablolari_kapat();
  const bool basladi = ortam_.baslat ? ortam_.baslat(yol) : QProcess::startDetached(yol, {});
  if (!basladi) {
    prompter().warning(QStringLiteral("Hata"), yol + QStringLiteral(" çalıştırılamadı."));
    return;
  }
  accept();
  if (ortam_.ana_pencereyi_kapat) ortam_.ana_pencereyi_kapat();
}

void Thata_cozumu_F::GeriYukleClick() {
  // The tables are closed already: the start-up could not open them.
  if (!ortam_.geri_yukle || !ortam_.geri_yukle(this)) return;
  geri_yuklendi_ = true;
  accept();
}

void Thata_cozumu_F::yedeklerim_nerede() {
  if (ortam_.tablolari_kapat) ortam_.tablolari_kapat();
  const QString klasor = ortam_.yedek_dizini_oku ? ortam_.yedek_dizini_oku() : QString();
  if (ortam_.tablolari_kapat) ortam_.tablolari_kapat();
  yardimi_goster(yedek_yeri_metni(klasor, ortam_.program_dizini, QDate::currentDate()));
}

void Thata_cozumu_F::yardimi_goster(const QStringList& satirlar) {
  yardim_metni->setPlainText(satirlar.join(QLatin1Char('\n')));
  yardim_paneli->show();
}
