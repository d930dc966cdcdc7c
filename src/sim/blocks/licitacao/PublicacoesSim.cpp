/*
 * Builds and runs the descriptions that stage the publications of tender notices and write their
 * SIM lines. One function assembles the description for an era: its selection, columns, checks and
 * refusal findings; for the later layout it also derives a second pass for the partnership
 * processes. The publication columns come with a counter shared between a start step and the
 * sequence column, so the two must travel together and the rows must arrive ordered by process
 * number. The click functions settle the era and hand the result to ExecutaLicitacaoSim.
 */
#include "PublicacoesSim.h"

#include "platform/Database.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "platform/Text.h"

#include <memory>

namespace {

using Era = EraLicitacaoSim;

const QString Tabela = QStringLiteral("502-P. Edital");
const QString Relacao = QStringLiteral("P. Edital");

// The publications of each process are numbered from 1 in the selection's order.
struct SequenciaPublicacao {
    // The process number of the row last counted; a different one restarts the sequence. The blank
    // it starts with also suits a first row without a number, which then simply counts from 0 to
    // 1.
    QString numero;
    int sequencia = 0;
};

} // namespace

QString CodigoVeiculoSim(const QString &tipoPublicacao)
{
    // The value is trimmed only for the test: "6" and " 12 " become "9", while "5" stays "5". What
    // toInt cannot read, such as "A" or a blank, comes back exactly as it came.
    bool numero = false;
    const int codigo = tipoPublicacao.trimmed().toInt(&numero);
    return numero && codigo > 5 ? QStringLiteral("9") : tipoPublicacao;
}

QString VeiculoPublicacaoSim(const QString &codigo, const QString &descricao)
{
    // The codes are compared as exact text, so "01" or " 1" falls through to the publication's own
    // description, as do "4" and "9".
    if (codigo == u"1")
        return QStringLiteral("Diário Oficial da União");
    if (codigo == u"2")
        return QStringLiteral("Diário Oficial do Estado");
    if (codigo == u"3")
        return QStringLiteral("Diário Oficial do Município");
    if (codigo == u"5")
        return QStringLiteral("Disponibilização de Edital Para Convite");
    return descricao;
}

ColunasPublicacaoSim ColunasPublicacaoDe(bool layout2010, const QString &dataAbertura)
{
    // The counter outlives this function inside two lambdas, and copies of the description go on
    // sharing it. Each call makes a new one, so two descriptions never count into each other.
    auto sequencia = std::make_shared<SequenciaPublicacao>();
    ColunasPublicacaoSim c;
    // Without this reset, a run that ended on a process with two publications would number that
    // process from 03 if the next run of the same description began with it.
    c.aoIniciar = [sequencia](ExecucaoRegistroSim &) { *sequencia = {}; };
    c.elementos = {
        elemento::data(QStringLiteral("PE_DATA_ABERTURA"), dataAbertura),
        elemento::texto(QStringLiteral("PE_NUMERO_LICITACAO"), QStringLiteral("LICNUMERO")),
        elemento::texto(QStringLiteral("PE_SEQ"),
                        [sequencia](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                            const QString numero = r.campo(QStringLiteral("LICNUMERO"));
                            // Only the previous row is compared, so a process's rows must be
                            // adjacent. LICNUMERO 010, 010, 011 gives 01, 02, 01; the order 010,
                            // 011, 010 would give 01 three times.
                            if (numero != sequencia->numero)
                                *sequencia = {numero, 0};
                            ++sequencia->sequencia;
                            // Two digits is a minimum width: 7 gives "07" and 100 gives "100".
                            return QStringLiteral("%1").arg(sequencia->sequencia, 2, 10, QLatin1Char('0'));
                        }),
        elemento::texto(QStringLiteral("PE_COD_VEICULO_PUBLIC"),
                        [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                            return CodigoVeiculoSim(r.campo(QStringLiteral("LPETIPOPUBLICACAO")));
                        }),
        elemento::texto(QStringLiteral("PE_VEICULO_PUBLICACAO"),
                        [layout2010](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                            const QString descricao = r.campo(QStringLiteral("LPEDESCRICAOPUBLICACAO"));
                            // The later layout reads the code column already filled for this row,
                            // so this element must stay after PE_COD_VEICULO_PUBLIC. Type "3" gets
                            // the fixed name; type "8" was coded "9" and so keeps its description.
                            return layout2010 ? descricao
                                              : VeiculoPublicacaoSim(r.text(QStringLiteral("PE_COD_VEICULO_PUBLIC")),
                                                                     descricao);
                        }),
        elemento::data(QStringLiteral("PE_DATA_PUBLICACAO"), QStringLiteral("LPEDATA"))};
    return c;
}

QString PublicacoesSql()
{
    // The text ends in WHERE, so a caller must append at least one condition before any ORDER BY.
    // The inner join leaves out a publication whose process is not found.
    return QStringLiteral("SELECT P.*, L.LICNUMERO, L.LICDATA, L.LICDATAAUTUACAO, L.LICMODALIDADE, L.LICOSC, "
                          "L.LICPARTICIPASIM FROM LICITACAOPUBLICACAOEDITAL P JOIN LICITACAO L ON "
                          "L.LICCOD = P.LPELICITACAO WHERE ");
}

DescricoesLicitacaoSim DescricaoPublicacoesPE502(Era era)
{
    // The 2009 publications have the 2010 shape, opened on the tender's date.
    const bool de2009 = Layout2009LicitacaoSim(era);
    // From here on the 2009 eras follow each de2010 branch; what sets them apart tests de2009 or
    // the era itself.
    const bool de2010 = era == Era::Layout2010 || de2009;
    DescricaoRegistroSim d = DescricaoRegistroLicitacaoSim(de2009   ? QStringLiteral("PE502_2009")
                                                           : de2010 ? QStringLiteral("PE502")
                                                                    : QStringLiteral("PE2011"),
                                                           era);
    d.contadorInicial = 100;
    ColunasPublicacaoSim colunas = ColunasPublicacaoDe(de2010);
    // The swap is done while the columns are still in colunas, before they are moved into d. Eras
    // other than the 2009 ones share the opening rule of Layout2010.
    TrocaElementoLicitacaoSim(colunas.elementos,
                              AberturaLicitacaoSim(QStringLiteral("PE_DATA_ABERTURA"), de2009 ? era : Era::Layout2010));
    d.aoIniciar = colunas.aoIniciar;
    if (de2009) {
        // The bar counts every modality.
        d.contagem = [](const SimContexto &ctx) {
            // The count reuses the join and the month condition but not the modality conditions
            // origem adds, so it can exceed the number of rows processed.
            return ConsultaSim{SemListaSelecaoSim(PublicacoesSql() + NoMesLicitacaoSim(QStringLiteral("L.LICDATA"))),
                               MesAnoLicitacaoSim(ctx)};
        };
        d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
            if (e.contexto().mostraDado)
                e.contexto().mostraDado(r.campo(QStringLiteral("LICNUMERO")));
            return true;
        };
    }
    d.origem = [era, de2010](const SimContexto &ctx) {
        platform::Params p = MesAnoLicitacaoSim(ctx);
        QString sql = PublicacoesSql();
        if (de2010)
            sql += NoMesLicitacaoSim(QStringLiteral("L.LICDATA")) + QStringLiteral(" AND ")
                + NumeroLicitacaoSql(QStringLiteral("L.LICMODALIDADE"))
                + Modalidades2009LicitacaoSim(era);
        else
            sql += DataOuEnvioContinuoLicitacaoSim(QStringLiteral("L"));
        ConsultaSim c{sql, p};
        GovernoLicitacaoSimEm(c, ctx, era, GovernoLicitacaoSim::Processo, QStringLiteral("L"));
        // The ordering goes in last, so that the conditions stay ahead of it. LICNUMERO keeps a
        // process's rows together for the sequence, and LPECOD fixes which publication gets 01, so
        // a repeated run numbers them alike.
        c.sql += QStringLiteral(" ORDER BY L.LICNUMERO, P.LPECOD");
        return c;
    };
    d.elementos = elemento::cabecalho(QStringLiteral("PE"), QStringLiteral("502"));
    elemento::acrescenta(d.elementos, std::move(colunas.elementos));
    d.elementos.push_back(elemento::competencia(QStringLiteral("PE_COMPETENCIA")));
    if (!de2010) {
        // The columns marked gravado are stored without a field on this line. The partnership pass
        // below puts three of them on its own line, and TPENVIO tells the two kinds of row apart.
        elemento::acrescenta(
            d.elementos,
            {elemento::anoMes(QStringLiteral("PE_DATA_REFERENCIA")),
             elemento::gravado(elemento::texto(QStringLiteral("TPENVIO"),
                                               [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                                                   return r.campo(QStringLiteral("LICOSC")) == u"1"
                                                              ? EnvioLicitacaoSim::Parceria
                                                              : EnvioLicitacaoSim::Licitacao;
                                               })),
             elemento::gravado(elemento::texto(QStringLiteral("PE_MOD_PROC"),
                                               [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                                                   const QString m = r.campo(QStringLiteral("LICMODALIDADE"));
                                                   // Any other modality, a blank one included, is
                                                   // stored as "C".
                                                   return m == u"0"   ? QStringLiteral("D")
                                                          : m == u"7" ? QStringLiteral("I")
                                                                      : QStringLiteral("C");
                                               })),
             elemento::gravado(elemento::data(QStringLiteral("PE_DT_EDITAL"), QStringLiteral("LPEDATA"))),
             elemento::gravado(elemento::texto(QStringLiteral("PE_NUM_EDITAL"),
                                               [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                                                   return AlinhaTexto(8, QStringLiteral("0"),
                                                                      r.campo(QStringLiteral("LPETIPOPUBLICACAO")),
                                                                      QStringLiteral("I"));
                                               }))});
        // A process left out of the SIM has none of its publications staged.
        d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
            if (e.contexto().mostraDado)
                e.contexto().mostraDado(r.campo(QStringLiteral("LICNUMERO")));
            // A null mark reads as 0, so a process without one is kept; only 2 leaves it out.
            return r.valorCampo(QStringLiteral("LICPARTICIPASIM")).toInt() != 2;
        };
    }
    AcrescentaGovernoLicitacaoSim(d, era);
    // The 2010 audit names the table with its code; its later version warns of a duplicate.
    RecusaLicitacaoSim recusa{de2009 && !Auditoria2010LicitacaoSim(era) ? Relacao : Tabela, Relacao,
                              QStringLiteral("Licitaçõa"), QStringLiteral("Licitação não localizada na Tabela de Licitações"),
                              QStringLiteral("Registro já Existe no Banco"), !de2010};
    recusa.primariaEmSilencio = de2009 && era != Era::AuditoriaPosterior;
    d.recusaDetalhada = [recusa](ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &,
                                 const QString &textoBanco, int) {
        const QString numero = origem.text(QStringLiteral("LICNUMERO"));
        return AchadoRecusaLicitacaoSim(recusa, textoBanco, numero, numero);
    };

    DescricoesLicitacaoSim r{d, std::nullopt};
    if (!de2010) {
        using F = FormaLinhaSim;
        // The pass is derived only now because it starts from d, whose columns, checks and refusal
        // must be complete. Its list repeats column names from above, so a column renamed there
        // must be renamed here.
        r.parceria = PassagemParceriaSim(d, QStringLiteral("PE2011"), QStringLiteral("PP"), QStringLiteral("532"),
                                         EnvioLicitacaoSim::Parceria,
                                         {{QStringLiteral("PE_DATA_ABERTURA"), F::Bruto},
                                          {QStringLiteral("PE_NUMERO_LICITACAO"), F::Texto},
                                          {QStringLiteral("PE_MOD_PROC"), F::Texto},
                                          {QStringLiteral("PE_DT_EDITAL"), F::Bruto},
                                          {QStringLiteral("PE_NUM_EDITAL"), F::Texto},
                                          {QStringLiteral("PE_SEQ"), F::Texto},
                                          {QStringLiteral("PE_COD_VEICULO_PUBLIC"), F::Texto},
                                          {QStringLiteral("PE_VEICULO_PUBLICACAO"), F::Texto},
                                          {QStringLiteral("PE_DATA_PUBLICACAO"), F::Bruto},
                                          {QStringLiteral("PE_DATA_REFERENCIA"), F::Bruto}});
    }
    EnvioAuditoriaLicitacaoSim(r, era);
    return r;
}

void PE502Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoPublicacoesPE502(Era::Layout2010), ctx, db);
}

void PE2011Click(SimContexto &ctx, platform::Database &db)
{
    // The era is taken from the context here, while the other two clicks fix it.
    ExecutaLicitacaoSim(DescricaoPublicacoesPE502(EraLicitacaoSimDe(ctx)), ctx, db);
}

void PE502_2009Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoPublicacoesPE502(Era::Layout2009), ctx, db);
}

void RegistraEscritoresPublicacoes(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("PE502_2009"), PE502_2009Click, JanelaSimAntiga);
    registro.registra(QStringLiteral("PE502"), PE502Click);
    registro.registra(QStringLiteral("PE2011"), PE2011Click);
}
