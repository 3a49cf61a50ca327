/*
 * Builds a read-only advice dialog from the lists that yedek_seyreltme_listeleri returns for the
 * given day. It shows three columns, each a header label over a list of backup names. Every row
 * gets a drawn keep or may-remove icon and a tooltip, and stores its keep flag under sakla_rolu so
 * the flag can be read back without looking at the icon. The folder button checks that the backup
 * directory exists before opening it through the replaceable url_ac hook, and the exit button
 * rejects the dialog.
 */
#include "yedek_sil_U.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "store/prompter.h"
#include "store/yedekleme.h"
#include "ui/app/masaustu.h"

namespace {

// The keep mark (a green tick) and the may-remove mark (a red cross).
QIcon isaret(bool sakla) {
  // Drawing on a transparent 16x16 pixmap leaves only the stroke visible; the single flag picks
  // both the colour and the shape.
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter r(&p);
  r.setRenderHint(QPainter::Antialiasing);
  // Both marks use the same 2.5-wide pen with round ends; only its colour depends on sakla.
  r.setPen(QPen(sakla ? QColor(30, 150, 50) : QColor(200, 40, 40), 2.5, Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin));
  if (sakla) {
    r.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
  } else {
    r.drawLine(QPointF(4, 4), QPointF(12, 12));
    r.drawLine(QPointF(12, 4), QPointF(4, 12));
  }
  return QIcon(p);
}

// The column headers are indexed like the three lists the advice function returns. The constructor
// turns their \r\n breaks into \n and trims them, so the first header's leading break does not
// show as an empty line.
const QString liste_basliklari[] = {
    QStringLiteral("\r\nSon 2 Aya Ait Klasörlere Dokunmayınız.."),
    QStringLiteral("Son 1 Yılın, Eski Her Aydan; \r\nEn Az 2 adet klasöre dokunmayınız."),
    QStringLiteral("Eski Yıllara Ait Her Aydan; \r\nEnaz 1 adet klasöre dokunmayınız."),
};

}  // namespace

Tyedek_sil_F::Tyedek_sil_F(const QString& yedek_dizini, const QDate& bugun, QWidget* sahip)
    : QDialog(sahip), yedek_dizini_(yedek_dizini) {
  // The dialog takes its owner's title; without an owner it keeps Qt's default.
  if (sahip) setWindowTitle(sahip->windowTitle());
  auto* duzen = new QVBoxLayout(this);
  auto* baslik = new QLabel(QStringLiteral("Önerilen Yedek Seyreltme Yöntemi "), this);
  QFont f = baslik->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 4);
  baslik->setFont(f);
  duzen->addWidget(baslik, 0, Qt::AlignHCenter);
  auto* not_ = new QLabel(QStringLiteral("Yedekler YIL-AY-GÜN Olarak İsimlendirilmiştir.\n\nDiskte "
                                         "Yer Açmak İçin, Bazı Gereksiz Yedekleri "
                                         "Kaldırabilirsiniz.."),
                          this);
  duzen->addWidget(not_);

  // Both icons are drawn once here and shared by every row.
  const QIcon sakla = isaret(true), kaldir = isaret(false);
  const auto oneriler = yedek_seyreltme_listeleri(bugun);
  auto* sutunlar = new QGridLayout;
  // Column i takes header i in grid row 0 and list i in grid row 1, read from oneriler[0] to
  // oneriler[2].
  for (int i = 0; i < 3; ++i) {
    QString metin = liste_basliklari[i];
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    basliklar[i] = new QLabel(metin.trimmed(), this);
    basliklar[i]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    listeler[i] = new QListWidget(this);
    for (const SeyreltmeOnerisi& o : oneriler[i]) {
      auto* satir = new QListWidgetItem(o.sakla ? sakla : kaldir, o.ad, listeler[i]);
      // The keep flag is stored as item data so it can be read back without comparing icons.
      satir->setData(sakla_rolu, o.sakla);
      satir->setToolTip(o.sakla ? QStringLiteral("Saklayınız") : QStringLiteral("Kaldırılabilir"));
    }
    sutunlar->addWidget(basliklar[i], 0, i);
    sutunlar->addWidget(listeler[i], 1, i);
  }
  duzen->addLayout(sutunlar, 1);

  auto* dugmeler = new QHBoxLayout;
  klasoru_goster_dugmesi = new QPushButton(QStringLiteral("Yedekler Klasörünü Görüntüle"), this);
  cikis_dugmesi = new QPushButton(QStringLiteral(" ÇIKIŞ "), this);
  dugmeler->addWidget(klasoru_goster_dugmesi);
  dugmeler->addStretch();
  dugmeler->addWidget(cikis_dugmesi);
  duzen->addLayout(dugmeler);

  // This is the default opener, and url_ac may be replaced after construction. KlasoruGosterClick
  // treats an empty hook the same as a failed open.
  url_ac = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
  connect(klasoru_goster_dugmesi, &QPushButton::clicked, this, &Tyedek_sil_F::KlasoruGosterClick);
  connect(cikis_dugmesi, &QPushButton::clicked, this, &QDialog::reject);
  resize(620, 520);
}

void Tyedek_sil_F::KlasoruGosterClick() {
  // An empty path, or one that is not an existing directory, is reported with a warning and
  // nothing is opened.
  if (yedek_dizini_.isEmpty() || !QFileInfo(yedek_dizini_).isDir()) {
    prompter().warning(QStringLiteral("Hata"), QDir::toNativeSeparators(yedek_dizini_) +
                                                   QStringLiteral(" Dosyası Bulunamadı.."));
    return;
  }
  const QUrl url = QUrl::fromLocalFile(yedek_dizini_);
  // A missing opener and one that returns false both go to acilamadi_bildir with the URL.
  if (!url_ac || !url_ac(url)) acilamadi_bildir(url);
}
