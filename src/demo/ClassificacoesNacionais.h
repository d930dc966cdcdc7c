#pragma once
// The national classification lists of the budget, with their official names:
// functions and sub-functions of the functional classification; categories,
// groups, modalities and elements of the expense's nature; categories and
// origins of the revenue's nature; the specifications of the fund sources.
// The demo's registries hold them, as a municipality's do.
#include <QStringList>

namespace platform {
class Database;
}

// Fills the registries of the classifications with the national lists; a
// code already there keeps its row. A fund source is stored as one of the
// exercise, "1<specification>000000". A name longer than a registry's column
// is cut to the column (some modalities, elements and sources).
void InsereClassificacoesNacionais(platform::Database &db);

// Gives every nature of the revenue and of the expense its synthetic levels
// with their official names, as the budget annexes read them: the revenue's
// category, origin, species and rubric (the species and rubrics whose names
// are listed here), the expense's category, group and modality. Each level's
// code is its digits padded with zeros to the length of the nature's code; a
// code already there keeps its row.
void InsereNiveisDasNaturezas(platform::Database &db);

// The revenue's synthetic levels above the natures of the given codes, for a
// database whose budget brings those natures later (the budget copy brings
// only the natures its revenues name).
void InsereNiveisDaReceita(platform::Database &db, const QStringList &naturezas);
