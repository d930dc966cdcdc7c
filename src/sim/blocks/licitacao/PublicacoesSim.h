#pragma once
// Publications of the processes' notices (PE 502) and of the partnership
// processes (PP 532): one column table for the four layouts.
#include "sim/blocks/licitacao/LicitacaoSim.h"

class RegistroEscritoresSim;

DescricoesLicitacaoSim DescricaoPublicacoesPE502(EraLicitacaoSim era);

// The vehicle's code ("9" for a number above 5; a code that is no whole
// number as stored) and its name (the fixed names of 1, 2, 3 and 5, else the
// publication's own description).
QString CodigoVeiculoSim(const QString &tipoPublicacao);
QString VeiculoPublicacaoSim(const QString &codigo, const QString &descricao);

// The publication columns PE_DATA_ABERTURA to PE_DATA_PUBLICACAO of a
// publication joined with its process, the publications of each process
// numbered from 01 in the selection's order (aoIniciar restarts the count);
// the opening date is the process's field named.
struct ColunasPublicacaoSim {
    std::vector<ElementoSim> elementos;
    std::function<void(ExecucaoRegistroSim &)> aoIniciar;
};
ColunasPublicacaoSim ColunasPublicacaoDe(bool layout2010,
                                         const QString &dataAbertura = QStringLiteral("LICDATAAUTUACAO"));
// The selection of publications with their process (L); the writer adds its conditions.
QString PublicacoesSql();

void PE502Click(SimContexto &ctx, platform::Database &db);
void PE2011Click(SimContexto &ctx, platform::Database &db);
void PE502_2009Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresPublicacoes(RegistroEscritoresSim &registro);
