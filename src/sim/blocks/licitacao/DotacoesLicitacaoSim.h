#pragma once
// Appropriations used in tenders (DL 507) and in partnership processes (536,
// DS before the 2015 layout, DC from it): one staged row per link of a tender
// and an appropriation, its send type choosing the file. The link's columns,
// its source rule and the refusal findings are shared with the consortium's
// writer.
#include "sim/blocks/licitacao/LicitacaoSim.h"

class RegistroEscritoresSim;

enum class LayoutDotacaoSim { Layout2009, Layout2010, Layout2011, Layout2015 };

// Where the SIM source group and specification of a link come from.
enum class FonteDotacaoSim {
    // The registry's source row: LIDFONTERECURSO's when set, else that of the
    // appropriation's first by-source row (by key); empty without one.
    Cadastro,
    // The first character and the next nine of LIDFONTERECURSO.
    Codigo,
    // The same of the source's SIM code (CodigoFonteSim).
    CodigoSim,
};
// Per governo the SIM code; the older window's (and the consortium's) exercises
// up to 2018 the registry, from 2019 the code.
FonteDotacaoSim FonteDotacaoSimDe(bool porGoverno, int exercicio);
FonteSim FonteDotacaoLicitacaoSim(ExecucaoRegistroSim &e, const RegistroSim &r, FonteDotacaoSim fonte);
// A group is accepted when it is a non-empty part of "12".
bool GrupoFonteAceitoSim(const QString &grupo);

// The selection of links with their tender (L) and appropriation (D); the
// writer adds its WHERE.
QString DotacoesLicitacaoSql();
// The link's columns DL_DATA_ABERTURA to DL_VALOR, with the group and the
// specification (staged later, DL_GRUPO_FONTE and DL_ESPECIFICA_FONTE) in the
// line before the amount when comFonte; the opening date is the tender's field named.
std::vector<ElementoSim> ElementosDotacaoLicitacaoSim(bool comFonte,
                                                      const QString &dataAbertura = QStringLiteral("LICDATAAUTUACAO"));
// DL_GRUPO_FONTE and DL_ESPECIFICA_FONTE, staged only.
std::vector<ElementoSim> FonteDotacaoLicitacaoElementosSim(FonteDotacaoSim fonte);
// DL_LICITACAO and DL_DOTACAO: the link's tender and appropriation codes,
// staged only (the table's key and references).
std::vector<ElementoSim> ReferenciasDotacaoLicitacaoSim();

// The finding of a refused link, the constraint names tested first:
// "FK_SIM_DL507_1" (no staged tender; silent when licitacaoEmSilencio),
// "FK_SIM_DL507_2" (no appropriation), "PRIMARY" (staged already: silent),
// any other text. Both occurrences carry the tender number; the table is
// "507-Dotações Licitadas" unless given.
std::optional<AchadoSim> AchadoRecusaDotacaoLicitacaoSim(const QString &textoBanco, const QString &numero,
                                                         bool licitacaoEmSilencio, const QString &ocorrencia3,
                                                         const QString &tabela = QString());

DescricoesLicitacaoSim DescricaoDotacoesDL507(LayoutDotacaoSim layout, EraLicitacaoSim era, int exercicio);

void DL507Click(SimContexto &ctx, platform::Database &db);
void DL2011Click(SimContexto &ctx, platform::Database &db);
void DL2015Click(SimContexto &ctx, platform::Database &db);
void DL507_2009Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresDotacoesLicitacao(RegistroEscritoresSim &registro);
