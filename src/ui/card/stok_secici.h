#pragma once
// The label stock chooser of the card's page tab: a brand list and a typing filter narrow the
// products; applying one fills the design's page in one step (stoku_uygula) through whoever
// listens to `secildi`.

#include <QGroupBox>
#include <functional>

#include "printing/etiket_stoku.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class StokSecici final : public QGroupBox {
 public:
  explicit StokSecici(StokListesi liste, QWidget* sahip = nullptr);

  // Called with the chosen product by the apply button and by a double click on the list.
  std::function<void(const EtiketStoku&)> secildi;

  QComboBox* ComboBox_marka;        // "Tümü" and the brands
  QLineEdit* Edit_ara;              // every word must appear in part, description or paper
  QListWidget* ListBox_stoklar;     // the matching products, the first one current
  QPushButton* Button_stok_uygula;  // "Sayfaya Uygula"
  QLabel* Label_sorunlar;           // lines skipped in the user's file, when there are any

  // The product of the current list row, or nullptr.
  const EtiketStoku* secili() const;

 private:
  void listele();
  void uygula();

  StokListesi liste_;
  std::vector<const EtiketStoku*> gorunen_;
};
