// Interface texts added after the first table, French then English. New texts go at the end,
// so that no entry ever changes its number.
#include "InterfaceTexts.h"

#include <array>

namespace tallowmere::detail {

namespace {

// 72 entries: 65 numbered 400 to 464 and 7 numbered 600 to 606. The size must match that count,
// since missing initializers would leave entries numbered 0 with empty texts. The jump from 464 to
// 600 keeps the order ascending, but an entry's number can no longer be derived from its position.
// Some texts here use %1 and %2 markers (430, 454, 455), and some break lines with a lone LF (454,
// 455, 606) rather than CR LF. The French texts quote with « » guillemets, the English ones with
// escaped double quotes.
constexpr std::array<InterfaceTextSource, 72> kTexts{{
    {400, "Fichier introuvable : ", "File not found : "},
    {401, "Supprimer", "Delete"},
    {402, "Monter", "Move up"},
    {403, "Descendre", "Move down"},
    {404, "Info collectionneur", "Collector's info"},
    {405, "Erratum/Clarification/Information", "Erratum/Clarification/Information"},
    {406, "Sceau, site ou résistance", "Signet, site or resistance"},
    {407, "Copier la carte dans le presse-papiers", "Copy the card to the clipboard"},
    {408, "Pas d'image pour cette carte", "No picture for this card"},
    {409, "N° de site", "Site number"},
    {410, "Courbe des coûts", "Cost curve"},
    {411, "Exemplaires", "Copies"},
    {412, "Coût %d : %d Peuples Libres, %d Ombre", "Cost %d: %d Free Peoples, %d Shadow"},
    {413, "Aucune carte à coût chiffré.", "No card with a numeric cost."},
    {414, "%d titre(s) différent(s)", "%d different title(s)"},
    {415, "%d exemplaire(s)", "%d card(s)"},
    {416, "Premium et promotionnelles", "Premium and promotional"},
    {417, "Rares", "Rare"},
    {418, "Peu communes", "Uncommon"},
    {419, "Communes", "Common"},
    {420, "Fichier au format liste simple", "Plain decklist to file"},
    {421, "Presse-papiers au format liste simple", "Plain decklist to clipboard"},
    {422, "Listes de deck (*.txt)|*.txt|Tous les fichiers (*.*)|*.*",
     "Decklist files (*.txt)|*.txt|All files (*.*)|*.*"},
    {423, "Exporter au format liste simple", "Export to plain decklist format"},
    {424, "Image : cliquer pour fermer", "Picture: click to close"},
    {425, "Aide sur le format du nom de fichier", "Help on the file name format"},
    {426, "Délimiteur personnalisé", "Custom delimiter"},
    {427, "Version et contact", "Version and contact"},
    {428, "Enregistrer en PDF", "Save as PDF"},
    {429, "Fichiers PDF (*.pdf)|*.pdf", "PDF files (*.pdf)|*.pdf"},
    {430, "Page %1 sur %2", "Page %1 of %2"},
    {431, "Ligne %d : ", "Line %d : "},
    {432, "Aucune carte ne porte ce titre ni cet ID.", "No card has this title or ID."},
    {433, "Plusieurs cartes portent ce titre : ", "Several cards bear this title : "},
    {434, "Cette carte n'entre dans aucune partie d'un deck.", "This card has no place in a deck."},
    {435, "Un autre porteur de l'Anneau est déjà choisi.",
     "Another Ring-bearer is already chosen."},
    {436, "Un autre Anneau Unique est déjà choisi.", "Another One Ring is already chosen."},
    {437, "L'emplacement de site %d contient déjà un autre site.",
     "Site slot %d already holds another site."},
    {438, "Les neuf emplacements de site sont déjà pris.",
     "All nine site slots are already taken."},
    {439, "Lignes non reconnues : %d", "Lines not recognised : %d"},
    {440, "Decks illisibles ignorés : %d", "Unreadable decks skipped : %d"},
    {441, "Listes de cartes (*.txt)|*.txt", "Card lists (*.txt)|*.txt"},
    {442, "Importer une liste du presse-papiers", "Import a list from the clipboard"},
    {443, "Ajouter aux cartes recherchées", "Add to the wanted cards"},
    {444, "Retirer des cartes recherchées", "Remove from the wanted cards"},
    {445, "Choisir le répertoire de départ", "Choose the starting directory"},
    {446, "Cartes du catalogue", "Catalogue cards"},
    {447, "Cartes recherchées :", "Wanted cards :"},
    {448, "Recherche interrompue : %d decks lus sur %d.",
     "Search cancelled : %d of %d decks read."},
    {449, "Touche + : tous, touche - : aucun", "Key + : all, key - : none"},
    {450, "Le presse-papiers ne contient pas de texte.", "The clipboard holds no text."},
    {451, "Restaurer", "Restore"},
    {452, "Abandonner", "Discard"},
    {453, "Plus tard", "Later"},
    {454,
     "Le deck « %1 » n'a pas été enregistré avant l'arrêt imprévu de Tallowmere. Sa copie de "
     "secours date du %2.\nRestaurer cette copie ?",
     "The deck \"%1\" was not saved before Tallowmere stopped unexpectedly. Its recovery copy "
     "dates from %2.\nRestore this copy?"},
    {455,
     "Un nouveau deck n'a pas été enregistré avant l'arrêt imprévu de Tallowmere. Sa copie de "
     "secours date du %1.\nRestaurer cette copie ?",
     "A new deck was not saved before Tallowmere stopped unexpectedly. Its recovery copy dates "
     "from %1.\nRestore this copy?"},
    {456, "Copie de secours non écrite : ", "Recovery copy not written : "},
    {457, "La copie a été mise de côté : ", "The copy was set aside : "},
    {458, "Ce fichier n'est pas une copie de secours.", "This file is not a recovery copy."},
    {459,
     "Impossible d'écrire dans le dossier de configuration : les réglages ne seront pas conservés.",
     "The configuration folder cannot be written : the settings will not be kept."},
    {460, " cartes dans la liste", " cards in list"},
    {461, "Descriptif VO", "English gametext"},
    {462, "Texte anglais (VO)", "English text (VO)"},
    {463, "Texte français (VF)", "French text (VF)"},
    {464, "Liste des cartes", "Card list"},
    {600, "Le fichier n'a pas pu être enregistré.", "The file could not be saved."},
    {601, "Le disque est plein.", "The disk is full."},
    {602, "Le dossier ou le fichier est protégé en écriture.",
     "The folder or the file is write-protected."},
    {603, "Choisissez un autre dossier ou un autre nom avec « Enregistrer sous ».",
     "Choose another folder or name with \"Save as\"."},
    {604, "Enregistrer sous...", "Save as..."},
    {605, "Les réglages n'ont pas pu être enregistrés dans le fichier de configuration.",
     "The settings could not be saved in the configuration file."},
    {606,
     "Le fichier de configuration installé avec le programme ne peut pas être lu : les réglages "
     "par défaut sont utilisés et enregistrés dans votre propre fichier.\n",
     "The configuration file installed with the program cannot be read: the default settings "
     "are used and saved in your own file.\n"},
}};

} // namespace

// A view over the 72 entries with static storage, valid for the program's lifetime. Its last entry
// is number 606, not 471, because of the jump after 464.
std::span<const InterfaceTextSource> InterfaceTextsPart3() {
    return kTexts;
}

} // namespace tallowmere::detail
