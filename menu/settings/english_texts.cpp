/*
 * Holds the two tables that turn the game's Turkish texts into English ones. The Turkish text
 * itself is the key, so the wording here is tied to the code that writes it: the captions and
 * status labels of admobmanager, for example, each have an entry. Settings hands both tables to
 * the engine's text table when the language is English and empty ones otherwise.
 */
#include "menu/settings/english_texts.h"

namespace game::settings {

// Texts without a variable number. A key has to repeat the Turkish text as it is written
// elsewhere, with its capitals, punctuation and line breaks, as in "BULMA\nŞANSI"; whoever rewords
// a text there must change its key here too, or the English entry no longer belongs to it.
const engine::TextMap& english_texts() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const engine::TextMap texts{
      // The run's screen.
      {"CAN", "HEALTH"},
      {"REKOR", "BEST"},
      {"BEYİN", "BRAINS"},
      {"SON ÖDÜL", "LAST REWARD"},
      {"ATEŞ", "FIRE"},
      {"DOLDUR", "RELOAD"},
      {"SİLAH", "WEAPON"},
      {"TABANCA", "HANDGUN"},
      {"POMPALI", "SHOTGUN"},
      {"UZİ", "UZI"},
      {"+ BEYİN SIVISI", "+ BRAIN JUICE"},
      // The pause screen.
      {"DURAKLATILDI", "PAUSED"},
      {"Devam etmek için dokun / Esc", "Tap to resume / Esc"},
      {"DEVAM", "RESUME"},
      {"ANA MENÜ", "MAIN MENU"},
      {"Ana menüye dönülsün mü?\nBu koşu kaybolur.",
       "Back to the main menu?\nThis run will be lost."},
      {"DÖN", "LEAVE"},
      {"VAZGEÇ", "CANCEL"},
      // The death screen, its revive and the ad's status.
      {"ÖLDÜN", "YOU DIED"},
      {"SKOR", "SCORE"},
      {"TEKRAR", "RETRY"},
      {"YENİ REKOR", "NEW BEST"},
      {"REKLAM YÜKLENİYOR", "LOADING AD"},
      {"REKLAMLA CANLAN", "REVIVE WITH AN AD"},
      {"CANLANMA YOK", "NO REVIVE"},
      {"başarılı", "ad ready"},
      {"Reklam yüklenirken bir hata oluştu", "The ad could not be loaded"},
      {"reklam açık", "ad playing"},
      {"Reklam gösterilirken bir hata oluştu", "The ad could not be shown"},
      {"Reklamı kapattığınız için ödül yüklenmedi", "The ad was closed, so no reward was given"},
      {"reklam başarıyla izlendi", "ad watched"},
      {"Canlanma hakkını bu koşuda kullandın", "You have used this run's revive"},
      // The ad's stand-in.
      {"TEST REKLAMI", "TEST AD"},
      {"KAPAT", "CLOSE"},
      // The start menu.
      {"Koş, nişan al, hayatta kal", "Run, aim, survive"},
      {"OYNA", "PLAY"},
      {"ÇIKIŞ", "QUIT"},
      // The main menu and its shops.
      {"BEYİN SUYU", "BRAIN JUICE"},
      {"MENZİL", "RANGE"},
      {"ŞARJÖR", "MAGAZINE"},
      {"HASAR", "DAMAGE"},
      {"KRİTİK", "CRITICAL"},
      {"BULMA\nŞANSI", "FIND\nCHANCE"},
      {"UZİ KİLİTLİ\nKoşuda uzi bulmak için kilidi aç",
       "UZI LOCKED\nUnlock it to find the uzi on the road"},
      {"YALNIZCA ÖNİZLEME: KOŞUDA YOK", "PREVIEW ONLY: NOT IN THE RUN"},
      {"YÜKSELT-\nMELERİ\nSİL", "DELETE\nUPGRA-\nDES"},
      {"BEYİN\nSUYUNU\nSİL", "DELETE\nBRAIN\nJUICE"},
      {"SİL", "DELETE"},
      {"Bütün yükseltmeler ve uzi kilidi silinsin mi?\nBeyin suyu ve rekor kalır.",
       "Delete every upgrade and the uzi unlock?\nBrain juice and the best score stay."},
      {"Bütün beyin suyu silinsin mi?\nYükseltmeler kalır.",
       "Delete all brain juice?\nThe upgrades stay."},
      // The settings panel.
      {"AYARLAR", "SETTINGS"},
      {"SES", "VOLUME"},
      {"SESSİZ", "MUTE"},
      {"BAKIŞ HASSASİYETİ", "LOOK SENSITIVITY"},
      {"SOLAK DÜZEN", "LEFT-HANDED"},
      {"DİL", "LANGUAGE"},
      {"KARE BİLGİSİ", "FRAME FIGURES"},
      {"AÇIK", "ON"},
      {"KAPALI", "OFF"},
  };
  return texts;
}

// Texts with a number in them, where # stands for the number on both sides. DeathRecord's "REKOR
// 120" falls under "REKOR #" and becomes "BEST 120". The # may change its place: "%25" becomes
// "25%".
const engine::TextMap& english_patterns() {
  static const engine::TextMap patterns{
      {"SV #", "LV #"},
      {"REKOR #", "BEST #"},
      {"KİLİDİ AÇ  #", "UNLOCK  #"},
      {"(#'den fazla beyin suyu gerekir)", "(needs more than # brain juice)"},
      {"Ödül # sn sonra", "Reward in # s"},
      {"%#", "#%"},
  };
  return patterns;
}

}  // namespace game::settings
