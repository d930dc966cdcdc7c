#pragma once
// The national classification lists of the budget, with their official names:
// functions and sub-functions of the functional classification; categories,
// groups, modalities and elements of the expense's nature; categories and
// origins of the revenue's nature; the specifications of the fund sources.
// The demo's registries hold them, as a municipality's do.
#include <span>

namespace platform {
class Database;
}

struct ClassificacaoNacional {
    const char *codigo;
    const char *nome;   // UTF-8
};

// Each list in the order of its codes.
std::span<const ClassificacaoNacional> FuncoesNacionais();
std::span<const ClassificacaoNacional> SubfuncoesNacionais();
std::span<const ClassificacaoNacional> CategoriasDespesaNacionais();
std::span<const ClassificacaoNacional> GruposDespesaNacionais();
std::span<const ClassificacaoNacional> ModalidadesAplicacaoNacionais();
std::span<const ClassificacaoNacional> ElementosDespesaNacionais();
std::span<const ClassificacaoNacional> CategoriasReceitaNacionais();
// Code "<category><origin>".
std::span<const ClassificacaoNacional> OrigensReceitaNacionais();
// The three-digit specification of a fund source.
std::span<const ClassificacaoNacional> FontesRecursoNacionais();

// Fills the registries of the classifications with the national lists; a
// code already there keeps its row. A fund source is stored as one of the
// exercise, "1<specification>000000". A name longer than a registry's column
// is left out of that registry (some modalities and elements).
void InsereClassificacoesNacionais(platform::Database &db);
