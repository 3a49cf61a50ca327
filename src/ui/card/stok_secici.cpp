/*
 * Lets the user pick a label stock product from the list given at construction and hands it to the
 * secildi callback. Brands for the combo box are collected once. Each brand change or search edit
 * runs listele, which rebuilds gorunen_ (pointers into liste_.stoklar) and the list rows in the
 * same order, so a row index maps straight to a product. Return in the search box, a double click
 * and the button all go through uygula, and lines the stock file could not use are reported under
 * the list.
 */
#include "stok_secici.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>

namespace {
const QString tumu = QStringLiteral("Tümü");
}

StokSecici::StokSecici(StokListesi liste, QWidget* sahip)
    : QGroupBox(QStringLiteral("Hazır Etiket Stoku "), sahip), liste_(std::move(liste)) {
  setObjectName(QStringLiteral("StokSecici"));
  auto* l = new QGridLayout(this);

  ComboBox_marka = new QComboBox(this);
  ComboBox_marka->setObjectName(QStringLiteral("ComboBox_marka"));
  QStringList markalar;
  // Brands count as the same whatever their case; the first spelling met is the one listed, and
  // the list is sorted ignoring case after "Tümü".
  QSet<QString> gorulen;
  for (const EtiketStoku& s : liste_.stoklar)
    if (!gorulen.contains(s.marka.toLower())) {
      gorulen.insert(s.marka.toLower());
      markalar << s.marka;
    }
  markalar.sort(Qt::CaseInsensitive);
  ComboBox_marka->addItem(tumu);
  ComboBox_marka->addItems(markalar);
  ComboBox_marka->setMaxVisibleItems(20);

  Edit_ara = new QLineEdit(this);
  Edit_ara->setObjectName(QStringLiteral("Edit_ara"));
  Edit_ara->setPlaceholderText(QStringLiteral("Ürün kodu veya açıklama yazın..."));
  Edit_ara->setClearButtonEnabled(true);

  ListBox_stoklar = new QListWidget(this);
  ListBox_stoklar->setObjectName(QStringLiteral("ListBox_stoklar"));
  ListBox_stoklar->setMinimumHeight(90);
  ListBox_stoklar->setUniformItemSizes(true);

  Button_stok_uygula = new QPushButton(QStringLiteral("Sayfaya Uygula"), this);
  Button_stok_uygula->setObjectName(QStringLiteral("Button_stok_uygula"));
  Button_stok_uygula->setToolTip(
      QStringLiteral("Seçilen ürünün kağıdı, yönü, etiket sayıları, boşlukları, kenar boşlukları "
                     "ve etiket ölçüsü dizayna yazılır; her alanı sonra değiştirebilirsiniz."));

  Label_sorunlar = new QLabel(this);
  Label_sorunlar->setObjectName(QStringLiteral("Label_sorunlar"));
  Label_sorunlar->setWordWrap(true);
  if (!liste_.sorunlar.empty()) {
    QStringList satirlar, ayrinti;
    for (const StokSorunu& s : liste_.sorunlar) {
      satirlar << QString::number(s.satir);
      ayrinti << QStringLiteral("%1: %2").arg(s.satir).arg(s.neden);
    }
    // Names only the file of the first problem, followed by every skipped line number, as in "...
    // atlandı: 4, 9"; the tooltip holds each line with its reason.
    Label_sorunlar->setText(QStringLiteral("%1 dosyasında kullanılamayan satırlar atlandı: %2")
                                .arg(QDir::toNativeSeparators(liste_.sorunlar.front().dosya),
                                     satirlar.join(QStringLiteral(", "))));
    Label_sorunlar->setToolTip(ayrinti.join(QLatin1Char('\n')));
  }
  Label_sorunlar->setVisible(!liste_.sorunlar.empty());

  l->addWidget(new QLabel(QStringLiteral("Marka :"), this), 0, 0);
  l->addWidget(ComboBox_marka, 0, 1);
  l->addWidget(new QLabel(QStringLiteral("Ara :"), this), 0, 2);
  l->addWidget(Edit_ara, 0, 3);
  l->addWidget(ListBox_stoklar, 1, 0, 1, 4);
  l->addWidget(Button_stok_uygula, 2, 3, Qt::AlignRight);
  l->addWidget(Label_sorunlar, 3, 0, 1, 4);
  l->setColumnStretch(3, 1);

  // Connected after the combo box is filled, so filling it starts no listing; the listele call
  // below does the first one.
  connect(ComboBox_marka, &QComboBox::currentIndexChanged, this, [this] { listele(); });
  connect(Edit_ara, &QLineEdit::textChanged, this, [this] { listele(); });
  connect(Edit_ara, &QLineEdit::returnPressed, this, [this] { uygula(); });
  connect(ListBox_stoklar, &QListWidget::itemDoubleClicked, this, [this] { uygula(); });
  connect(Button_stok_uygula, &QPushButton::clicked, this, [this] { uygula(); });
  listele();
}

const EtiketStoku* StokSecici::secili() const {
  const int r = ListBox_stoklar->currentRow();
  // The rows and gorunen_ are built in the same order, so the current row indexes gorunen_; -1
  // means no row is current.
  return r >= 0 && r < int(gorunen_.size()) ? gorunen_[r] : nullptr;
}

void StokSecici::listele() {
  // Index 0 is "Tümü", and -1 (an empty combo box) also counts as all brands.
  const bool hepsi = ComboBox_marka->currentIndex() <= 0;
  const QString marka = ComboBox_marka->currentText();
  gorunen_.clear();
  for (const EtiketStoku* s : stok_ara(liste_.stoklar, Edit_ara->text()))
    if (hepsi || s->marka.compare(marka, Qt::CaseInsensitive) == 0) gorunen_.push_back(s);
  ListBox_stoklar->clear();
  for (const EtiketStoku* s : gorunen_) {
    // With a single brand chosen the row leaves out stok_adi and starts with the part; the summary
    // and any description follow, each after a dash.
    QString metin = (hepsi ? stok_adi(*s) : s->parca) + QStringLiteral("  —  ") + stok_ozeti(*s);
    if (!s->aciklama.isEmpty()) metin += QStringLiteral("  —  ") + s->aciklama;
    ListBox_stoklar->addItem(metin);
  }
  // The first match becomes current so Return or the button applies it at once; with no match the
  // button is disabled.
  if (!gorunen_.empty()) ListBox_stoklar->setCurrentRow(0);
  Button_stok_uygula->setEnabled(!gorunen_.empty());
}

void StokSecici::uygula() {
  const EtiketStoku* s = secili();
  // Nothing happens without a current product or without a listener.
  if (s && secildi) secildi(*s);
}
