#pragma once
// The object dialogs' F2 and F3 act on the table of the focused control: the barcode record for
// the record's own text, the design or its detail record for the rest.

class Dataset;
class QBoxLayout;
class QPushButton;
class QWidget;

// The dataset of the bound control holding the keyboard focus in `pencere` (or one of its
// parents up to the window), else `varsayilan`.
Dataset& odaktaki_tablo(QWidget* pencere, Dataset& varsayilan);

// The bottom row both object dialogs share: "Kaydet (F2)", "İptal Et (F3)" and "Çıkış" (Esc).
struct KayitDugmeleri {
  QPushButton* kaydet;
  QPushButton* iptal;
  QPushButton* cikis;
};
KayitDugmeleri kayit_dugmelerini_ekle(QWidget* pencere, QBoxLayout* ana);
