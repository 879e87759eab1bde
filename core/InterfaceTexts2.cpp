// Interface texts 201 to 399, French then English.
// Written in UTF-8; converted once to Windows-1252 when the table is first used.
#include "InterfaceTexts.h"

#include <array>

namespace tallowmere::detail {

namespace {

// The declared size must equal the entry count: 399 − 201 + 1 = 199. Fewer initializers would
// leave trailing entries numbered 0 with empty texts, and more would not compile. Entry 338 is
// empty in both languages yet keeps its slot, so the numbering has no gap. Texts repeated under
// several numbers, such as 203 and 204 or the filter labels 224 to 239 and 240 to 255, stay
// separate entries. Multi-line texts break with CR LF. File filters alternate a description and a
// pattern separated by "|". Each pair carries the same %d markers in the same order.
constexpr std::array<InterfaceTextSource, 199> kTexts{{
    {201,
     "Ce logiciel est libre : chacun peut le copier, le diffuser, le vendre\r\n"
     "et le modifier selon les termes de la licence GNU GPL,\r\n"
     "version 3 ou ultérieure. Il est fourni sans aucune garantie.",
     "This software is free: anyone may copy, share, sell\r\n"
     "and change it under the terms of the GNU GPL,\r\n"
     "version 3 or later. It comes with no warranty."},
    {202,
     "Remerciements\r\n"
     " Aux généreux donateurs de cartes :",
     "Thanks\r\n"
     " To the generous card donators :"},
    {203, "Mots-clefs", "Keywords"},
    {204, "Mots-clefs", "Keywords"},
    {205, "Exporter", "Export"},
    {206, "Exporter", "Export"},
    {207, "Fichiers HTML (*.htm)|*.htm|Tous les fichiers (*.*)|*.*",
     "HTML Files (*.htm)|*.htm|All files (*.*)|*.*"},
    {208, "Exporter au format HTML", "Export to HTML format"},
    {209, "Le fichier actuel a été modifié. Voulez-vous le sauvegarder ?",
     "Actual file is modified. Do you want to save it ?"},
    {210, "Enregistrer sous", "Save as"},
    {211, "Sauvegarder la liste sous un autre nom", "Save the deck with another name"},
    {212, "Equipe", "Team"},
    {213, "Auteur du deck", "Deck author"},
    {214, "Email", "Email"},
    {215, "Site web", "Web site"},
    {216, "Valeurs par défaut", "Default values"},
    {217, "Date", "Date"},
    {218, "Nommage des fichiers", "File naming"},
    {219,
     "Définissez le format par défaut du nom de fichier proposé pour chaque nouveau deck. Ne "
     "précisez par l'extension.",
     "Define the default file name format used for new decklists. Do not specify the file "
     "extension."},
    {220, "Format du nom de fichier", "File name format"},
    {221,
     "Le format peut contenir des identifiants remplacés à la sauvegarde par les données saisies "
     "dans les informations générales.\r\n"
     "Ces identifiants sont les suivants :\r\n"
     "  [EVENT] : Evénement\r\n"
     "  [DATE] : Date de l'événement (format YYYYMMDD)\r\n"
     "  [PLAYER] : Nom du joueur\r\n"
     "  [TITLE] : Titre du deck\r\n"
     "  [TEAM] : Nom de l'équipe\r\n"
     "  [AUTHOR] : Auteur du deck\r\n"
     "  [DECKFORMAT] : Format du deck\r\n"
     "  [PLAYERID] : ID du joueur\r\n"
     "\r\n"
     "Exemple : [DATE] - [EVENT] - [PLAYER] ([TITLE])\r\n"
     "Vous pouvez utiliser tous les caractères sauf ceux interdits pour les noms de fichiers à "
     "savoir : < > / \\ : * ? \" | ¤",
     "The file name format may contain identifiers which are replaced by actual general "
     "informations values at saving time.\r\n"
     "These identifiers are :\r\n"
     "  [EVENT] : Event name\r\n"
     "  [DATE] : Event date (YYYYMMDD format)\r\n"
     "  [PLAYER] : Player name\r\n"
     "  [TITLE] : Deck title\r\n"
     "  [TEAM] : Team name\r\n"
     "  [AUTHOR] : Deck author\r\n"
     "  [DECKFORMAT] : Deck format\r\n"
     "  [PLAYERID] : Player ID\r\n"
     "\r\n"
     "Example : [DATE] - [EVENT] - [PLAYER] ([TITLE])\r\n"
     "You can use any characters except the ones forbidden for file names listed here : < > / \\ : "
     "* ? \" | ¤"},
    {222, "Filtres avancés", "Advanced filters"},
    {223, "Filtres avancés", "Advanced filters"},
    {224, "Filtres 1", "Filters 1"},
    {225, "Filtres 2", "Filters 2"},
    {226, "Filtres 3", "Filters 3"},
    {227, "Rareté", "Rarity"},
    {228, "Unicité", "Uniqueness"},
    {229, "Sous-type", "Sub-type"},
    {230, "Sceau", "Signet"},
    {231, "Coût", "Cost"},
    {232, "Force", "Strength"},
    {233, "Vitalité", "Vitality"},
    {234, "Bonus de force", "Strength bonus"},
    {235, "Bonus de vitalité", "Vitality bonus"},
    {236, "Descriptif", "Gametext"},
    {237, "Effets particuliers", "Specific effects"},
    {238, "ET", "AND"},
    {239, "OU", "OR"},
    {240, "Filtres 1", "Filters 1"},
    {241, "Filtres 2", "Filters 2"},
    {242, "Filtres 3", "Filters 3"},
    {243, "Rareté", "Rarity"},
    {244, "Unicité", "Uniqueness"},
    {245, "Sous-type", "Sub-type"},
    {246, "Site", "Site"},
    {247, "Coût", "Cost"},
    {248, "Force", "Strength"},
    {249, "Vitalité", "Vitality"},
    {250, "Bonus de force", "Strength bonus"},
    {251, "Bonus de vitalité", "Vitality bonus"},
    {252, "Descriptif", "Gametext"},
    {253, "Effets particuliers", "Specific effects"},
    {254, "ET", "AND"},
    {255, "OU", "OR"},
    {256, "RAZ", "Reset"},
    {257, " carte(s) dans la liste", " card(s) listed"},
    {258, " carte(s) dans la liste", " card(s) listed"},
    {259, "Numéro", "Number"},
    {260, "Type, numéro", "Type, number"},
    {261, "Type, culture, titre", "Type, culture, title"},
    {262, "Type, culture, numéro", "Type, culture, number"},
    {263, "Culture, numéro", "Culture, number"},
    {264, "Culture, type, numéro", "Culture, type, number"},
    {265, "Numéro", "Number"},
    {266, "Type, numéro", "Type, number"},
    {267, "Type, culture, titre", "Type, culture, title"},
    {268, "Type, culture, numéro", "Type, culture, number"},
    {269, "Culture, numéro", "Culture, number"},
    {270, "Culture, type, numéro", "Culture, type, number"},
    {271, "Image de la carte", "Card image display"},
    {272, "Tri des listes de recherche", "Sort order of search lists"},
    {273, "Fichiers texte délimité (*.txt)|*.txt|Tous les fichiers (*.*)|*.*",
     "Delimited text files (*.txt)|*.txt|All files (*.*)|*.*"},
    {274, "Exporter au format texte délimité", "Export to delimited text format"},
    {275, "Format d'export", "Export format"},
    {276, "Format du fichier", "File format"},
    {277, "Type de délimiteur pour le format texte", "Delimiter type for text format"},
    {278, "Fichier au format HTML", "HTML file"},
    {279, "Fichier au format texte délimité", "Delimited text to file"},
    {280, "Presse-papiers au format texte délimité", "Delimited text to clipboard"},
    {281, "Aucun", "None"},
    {282, "Tabulation", "Tabulation"},
    {283, "Espace", "Space"},
    {284, "Point-virgule", "Comma"},
    {285, "Personnalisé :", "Customized :"},
    {286, "Annuler", "Cancel"},
    {287, "Decks Apprentice (*.dec)|*.dec|Tous les fichiers (*.*)|*.*",
     "Apprentice deck files (*.dec)|*.dec|All files (*.*)|*.*"},
    {288, "Exporter au format Apprentice", "Export to Apprentice format"},
    {289, "Inverser", "Invert"},
    {290, "Inverser", "Invert"},
    {291, "Imprimer la liste avec le numéro de carte collectionneur",
     "Print list with collector number"},
    {292, "Format du deck", "Deck format"},
    {293, "ID du joueur", "Player ID"},
    {294, "Distributeur officiel en France", "Official french distributor"},
    {295, "Boutique de VPC sur internet", "Web-based french reseller"},
    {296, " Pour leur aide dans la saisie des cartes :",
     " For their help in generating the card database :"},
    {297, " Pour leurs suggestions, commentaires, rapports de bugs et encouragements :",
     " For their suggestions, comments, bug reports and support :"},
    {298, " Et à tous les membres de la liste de diffusion Tallowmere-Joueurs pour leur soutien !",
     " And to all the members of the Tallowmere-Players mailing list for their support !"},
    {299, "Afficher Erratum/Clarification/Information", "Show Erratum/Clarification/Information"},
    {300, "Quantité disponible : ", "Available quantity : "},
    {301,
     "Impossible de lire le fichier de collection !\r\n"
     "Vérifiez que le fichier Collection.txt est présent et\r\n"
     "qu'il n'est pas ouvert par une autre application.",
     "Error reading the collection file !\r\n"
     "Check if the Collection.txt file is present and\r\n"
     "that it is not used by another application."},
    {302, "Quantité", "Quantity"},
    {303, "Quantité", "Quantity"},
    {304, "Importer", "Import"},
    {305, "Importer un deck", "Import a deck"},
    {306, "Fichiers Tallowmere (*.tmd)|*.tmd|Tous les fichiers (*.*)|*.*",
     "Tallowmere files (*.tmd)|*.tmd|All files (*.*)|*.*"},
    {307, "Importer un deck", "Import a deck"},
    {308, "Le fichier sélectionné est incorrect : ", "The selected file is incorrect : "},
    {309, "Importer un deck...", "Import a deck..."},
    {310, "Annuler", "Cancel"},
    {311, "Sélectionnez les éléments à importer", "Select the elements to import :"},
    {312, "Il n'y a pas de données à importer depuis ce deck.",
     "There are no data to import from this deck."},
    {313, "Tous", "All"},
    {314, "Aucun", "None"},
    {315, "Guerre de l'Anneau", "War of the Ring"},
    {316, "Réflexions", "Reflections"},
    {317, "Interdites en tournoi", "Forbidden for tournament"},
    {318, "Interdites en Standard", "Forbidden for Standard"},
    {319, "Filtres 1", "Filters 1"},
    {320, "Filtres 2", "Filters 2"},
    {321, "Rareté", "Rarity"},
    {322, "Mots-clefs", "Keywords"},
    {323, "Inverser", "Invert"},
    {324, "Coût", "Cost"},
    {325, "Quantité", "Quantity"},
    {326, "Descriptif", "Gametext"},
    {327, "Effets particuliers", "Specific effects"},
    {328, "ET", "AND"},
    {329, "OU", "OR"},
    {330, "Fichier au format spoiler", "Spoiler list to file"},
    {331, "Presse-papiers au format spoiler", "Spoiler list to clipboard"},
    {332, "Fichiers texte spoiler (*.txt)|*.txt|Tous les fichiers (*.*)|*.*",
     "Spoiler text files (*.txt)|*.txt|All files (*.*)|*.*"},
    {333, "Exporter au format texte spoiler", "Export to spoiler text format"},
    {334, "Vous devez supprimer un site pour pouvoir en ajouter un nouveau.",
     "You must clear a site slot to add a new one."},
    {335, "ID", "ID"},
    {336, "Titre", "Title"},
    {337, "Coût", "Cost"},
    {338, "", ""},
    {339, "Vous ne pouvez pas mélanger des sites numérotés et non numérotés.",
     "You cannot mix numbered and non-numbered sites."},
    {340, "Ce site est déjà sélectionné.", "This site is already selected."},
    {341, "Guerre de l'Anneau", "War of the Ring"},
    {342, "Il y a plus de trois sites de coût égal à %d.",
     "There are more than three sites with a cost of %d."},
    {343, "Le site %d n'est pas autorisé dans ce format de tournoi.",
     "The site %d is not authorized for this tournament format."},
    {344, "Guerre de l'Anneau", "War of the Ring"},
    {345, "Etendu", "Expanded"},
    {346, "Restreintes en Open", "Restricted for Open"},
    {347, "Interdites en Etendu", "Forbidden for Expanded"},
    {348, "Restreintes en Etendu", "Restricted for Expanded"},
    {349, "Suivants :", "Followers :"},
    {350, "Suiva.", "Follow."},
    {351, "Chargement de la liste des cartes...", "Loading the card list..."},
    {352, "Chargement de la liste des cartes %d/%d...", "Loading the card list %d/%d..."},
    {353, "Terre du Milieu", "Middle-earth"},
    {354, "Hors-bloc", "Out of block"},
    {355, "Certaines cartes ne sont pas disponibles dans votre collection :",
     "Some cards are not available into your collection:"},
    {356, "manque:", "missing:"},
    {357, "Chargement de la collection...", "Loading the card collection..."},
    {358, "Chargement de la collection %d/%d...", "Loading the card collection %d/%d..."},
    {359, "Chargement de l'index des images de cartes...", "Loading the card images index..."},
    {360, "Chargement de l'index des images de cartes %d/%d...",
     "Loading the card images index %d/%d..."},
    {361, "Impossible de lire l'index des images de cartes !",
     "Error reading the card images index file !"},
    {362, "Bibliothèque d'images", "Image library"},
    {363, "Sélectionnez le répertoire de la bibliothèque des images de cartes",
     "Select the card image library base folder"},
    {364, "Les Chasseurs", "The Hunters"},
    {365, "Les Chasseurs", "The Hunters"},
    {366, "Recherche de decks", "Deck search"},
    {367, "Répertoire de départ de la recherche :", "Starting directory for deck search :"},
    {368, "Rechercher", "Search"},
    {369, "Decks trouvés :", "Found decks :"},
    {370, "Contenu du deck :", "Deck content :"},
    {371, "Recherche de decks dans :", "Searching decks in :"},
    {372, "Fichier au format XML", "XML file"},
    {373, "Suiva.", "Follow."},
    {374, "Suivants :", "Followers :"},
    {375, "Fichiers XML (*.dck)|*.dck|Tous les fichiers (*.*)|*.*",
     "XML Files (*.dck)|*.dck|All files (*.*)|*.*"},
    {376, "Fichier au format XML", "Export to XML format"},
    {377, "Presse-papiers au format BBCode", "BBCode to clipboard"},
    {378, "--- Format Texte ---", "--- Plain text ---"},
    {379, "ID et titre", "ID and title"},
    {380, "Spoiler complet", "Full spoiler"},
    {381, "--- Format BBCode ---", "--- BBCode format ---"},
    {382, "ID avec balise [card] et titre", "ID with [card] BBCode and title"},
    {383, "ID avec balise [icard]", "ID with [icard] BBCode"},
    {384, "Spoiler complet", "Full BBCode spoiler"},
    {385, "Fichier de description des cartes incorrect !",
     "The card descriptions file is incorrect !"},
    {386, "Impossible de lire le fichier de format personnalisé !",
     "Error reading the custom format definition file !"},
    {387, "Personnalisé", "Custom format"},
    {388, "Format personnalisé", "Custom format"},
    {389, "Chargement du fichier de format personnalisé...", "Loading the custom format file..."},
    {390, "Interprétation du format personnalisé %d/%d...", "Decoding custom format file %d/%d..."},
    {391, "Impossible de lire le fichier de format personnalisé !",
     "Error reading the custom format file !"},
    {392, "Format personnalisé", "Custom format"},
    {393, "Fichier de format", "Format file"},
    {394, "Détails", "Details"},
    {395, "Titre : ", "Title: "},
    {396, "Maximum de cartes de même titre dans le paquet : ",
     "Maximum of cards with the same title inside the deck: "},
    {397, "Commentaires :", "Comments:"},
    {398, "Tous les fichiers (*.*)|*.*", "All files (*.*)|*.*"},
    {399, "Fichier de format personnalisé", "Custom format file"},
}};

} // namespace

// Hands out a view of the 199 entries, numbers 201 to 399 in ascending order, without copying
// them. The array has static storage, so the span and the string views in it stay valid for the
// whole program.
std::span<const InterfaceTextSource> InterfaceTextsPart2() {
    return kTexts;
}

} // namespace tallowmere::detail
