#pragma once
// Export of the listed barcode records to a new workbook (.xlsx) or comma-separated text (.csv).
// The workbook's first sheet: A1:J1 merged with the title "TOPLU BARKOD LİSTESİ", rows 1-2
// coloured, the column titles in row 3, one row per record from row 4, in list order. A CSV file
// holds the titles and the records only. Texts are written as text cells, so barcode numbers keep
// every digit and their leading zeros.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class Dataset;
class TData;

// The exported fields, in column order.
const QStringList& excel_alanlari();
// Their titles: fixed ones, and "1- " ... "10- " followed by the design's text names.
QStringList excel_basliklari(const std::array<QString, 10>& yazi_adlari);
// The text names ("Yazi_1_Tanim" ... "Yazi_10_Tanim") of the current design.
std::array<QString, 10> dizayn_yazi_adlari(TData& data);

// Writes every record `kayitlar` lists (read without moving the cursor) to `dosya`. With
// `kontrol_hanesi` the numbers of "EAN 13" and "EAN 8" records get their check digit. Returns the
// number of records written; throws ExcelHatasi when the file cannot be written, leaving no file
// (and an existing one untouched). `ilerleme` hears (done, total).
int excele_gonder(Dataset& kayitlar, const QString& dosya,
                  const std::array<QString, 10>& yazi_adlari, bool kontrol_hanesi,
                  const std::function<void(int yapilan, int toplam)>& ilerleme = {});
