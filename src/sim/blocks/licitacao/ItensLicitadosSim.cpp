/*
 * Builds the descriptions that drive the sending of tender items and registers their three entry
 * points. DescricaoItensTL506 chooses by era between the short 2009 line of itens2009 and the
 * longer line of ElementosItemLicitadoSim, and ExecutaLicitacaoSim carries out the result. In the
 * later layouts the item number is a counter shared through a pointer by the start hook, the
 * number element, the row check, the staged hook and the refusal rule. Those steps depend on their
 * order: the number is read while the row is formed and raised afterwards.
 */
#include "ItensLicitadosSim.h"

#include "platform/Database.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "platform/Text.h"

#include <memory>

namespace {

using Era = EraLicitacaoSim;

// The 2009 items use Relacao for the table as well, so their findings lack the "506-" prefix.
const QString Tabela = QStringLiteral("506-Ítens");
const QString Relacao = QStringLiteral("Ítens");

// The 2009 items: every item of the year's tenders, each sent once (by the
// tender's number and date and the item's code, in any competence); the line
// carries no unit, quantity or unit value.
// The audit's: every modality above 0, every item of the year's tenders at
// every month's pass.
DescricoesLicitacaoSim itens2009(Era era)
{
    DescricaoRegistroSim d = DescricaoRegistroLicitacaoSim(QStringLiteral("TL506_2009"), era);
    d.contadorInicial = 100;
    // Ends in AND, so a modality condition has to follow. The left joins keep items that have no
    // description or no winning party; their columns are then null.
    static const QString selecao = QStringLiteral(
        "SELECT I.*, L.LICNUMERO, L.LICDATA, L.LICMODALIDADE, D.IDTNOME, P.PESTIPO, P.PESCPF, P.PESCNPJ "
        "FROM LICITACAOITEM I JOIN LICITACAO L ON L.LICCOD = I.LIILICITACAO LEFT JOIN ITENS_DESP D ON "
        "D.ITDCOD = I.LIIITEM LEFT JOIN PESSOA P ON P.PESCOD = I.LIILICITANTE WHERE "
        "EXTRACT(YEAR FROM L.LICDATA) = :ANO AND ");
    // Shared by the selection and the bar's count, which both bind :ANO and nothing else.
    const auto ano = [](const SimContexto &ctx) {
        return platform::Params{{QStringLiteral("ANO"), ctx.anoCompetencia().toInt()}};
    };
    d.origem = [ano, era](const SimContexto &ctx) {
        return ConsultaSim{selecao + NumeroLicitacaoSql(QStringLiteral("L.LICMODALIDADE"))
                               + Modalidades2009LicitacaoSim(era) + QStringLiteral(" ORDER BY L.LICNUMERO, I.LIICOD"),
                           ano(ctx)};
    };
    // The bar counts modalities above 0.
    d.contagem = [ano](const SimContexto &ctx) {
        return ConsultaSim{SemListaSelecaoSim(selecao + NumeroLicitacaoSql(QStringLiteral("L.LICMODALIDADE"))
                                              + QStringLiteral(" > 0")),
                           ano(ctx)};
    };
    // With no such key in the audit's era, its items are not held back by an earlier sending.
    if (era == Era::Layout2009)
        d.chaveIncremental = {QStringLiteral("TL_NUMERO"), QStringLiteral("TL_DATA_ABERTURA"),
                              QStringLiteral("TL_SEQ_ITEM")};
    d.elementos = elemento::cabecalho(QStringLiteral("TL"), QStringLiteral("506"));
    elemento::acrescenta(
        d.elementos,
        {elemento::data(QStringLiteral("TL_DATA_ABERTURA"), QStringLiteral("LICDATA")),
         elemento::texto(QStringLiteral("TL_NUMERO"), QStringLiteral("LICNUMERO")),
         elemento::numero(QStringLiteral("TL_SEQ_ITEM"), QStringLiteral("LIICOD")),
         elemento::texto(QStringLiteral("TL_DESC_ITEM"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             return DescricaoItemLicitadoSim(r.campo(QStringLiteral("IDTNOME")));
                         }),
         elemento::texto(QStringLiteral("TL_TIPO_DOC_VENCEDOR"), QStringLiteral("PESTIPO")),
         elemento::texto(QStringLiteral("TL_DOC_VENCEDOR"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // PESTIPO "2" takes the CPF. Any other value takes the CNPJ,
                             // including the empty one of an item without a party, where the
                             // document comes out empty too.
                             return r.campo(QStringLiteral("PESTIPO")) == u"2" ? r.campo(QStringLiteral("PESCPF"))
                                                                               : r.campo(QStringLiteral("PESCNPJ"));
                         }),
         elemento::valor(QStringLiteral("TL_VALOR_VENCEDOR"), QStringLiteral("LIITOTAL")),
         elemento::competencia(QStringLiteral("TL_COMPETENCIA"))});
    const RecusaLicitacaoSim recusa{Relacao, Relacao, {}, {}, {}, true};
    d.recusaDetalhada = [recusa](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                                 const QString &textoBanco, int) {
        // The item's code stands for both occurrences of the finding, read from the columns of the
        // refused row.
        const QString seq = TextoColunaSim(c, QStringLiteral("TL_SEQ_ITEM"));
        return AchadoRecusaLicitacaoSim(recusa, textoBanco, seq, seq);
    };
    return {d, std::nullopt};
}

} // namespace

// Works on the text in whole millionths, so no binary floating point touches the value.
// "12.3456789" gives 12345678 units, the seventh digit 9 raises them to 12345679, and the result
// is "12.345679". Null gives "0.000000". The text must be plain digits with a point as separator,
// and the integer part times 1000000 must fit in 64 bits.
QString ValorSeisCasasSim(const QVariant &valor)
{
    QString texto = valor.isNull() ? QString() : valor.toString().trimmed();
    // The sign is taken off first because the integer part of "-0.5" is 0 and would lose it.
    // Rounding then works on the magnitude, so halves move away from zero.
    const bool negativo = texto.startsWith(u'-');
    if (negativo || texto.startsWith(u'+'))
        texto.remove(0, 1);
    const qsizetype ponto = texto.indexOf(u'.');
    const QString inteiros = ponto < 0 ? texto : texto.left(ponto);
    const QString decimais = ponto < 0 ? QString() : texto.mid(ponto + 1);
    // Six zeros are added before the cut so that short decimals keep their weight: "5" becomes
    // "500000", not 5 millionths.
    qint64 unidades = inteiros.toLongLong() * 1000000 + (decimais + QStringLiteral("000000")).left(6).toLongLong();
    // The seventh digit alone decides. The carry runs into the integer part by itself: 0.9999995
    // becomes 1000000 units, printed as "1.000000".
    if (decimais.size() > 6 && decimais.at(6) >= u'5')
        ++unidades;
    // The remainder is padded to six digits: 1000005 units print as "1.000005", where no padding
    // would give "1.5".
    const QString r = QStringLiteral("%1.%2").arg(unidades / 1000000).arg(unidades % 1000000, 6, 10, QLatin1Char('0'));
    // A negative value that rounds to zero loses its sign, so "-0.0000004" gives "0.000000".
    return negativo && unidades != 0 ? u'-' + r : r;
}

QString DescricaoItemLicitadoSim(const QString &descricao)
{
    const QString limpa = RemoveCaracteresInvalidos(descricao);
    // The length is measured after the cleaning, since removed characters must not count. "Caneta"
    // has 6 characters and becomes "Item Licitado Caneta"; an empty description becomes the prefix
    // alone. Text of 10 characters or more is kept as it is.
    return limpa.size() < 10 ? QStringLiteral("Item Licitado ") + limpa : limpa;
}

// Forms the item's columns from the opening date to the winner's document, in line order. The
// counter is read in the later layouts only; the 2010 layout sends the item's own code and never
// touches the pointer.
std::vector<ElementoSim> ElementosItemLicitadoSim(bool layout2010, std::shared_ptr<int> sequencia)
{
    std::vector<ElementoSim> c;
    elemento::acrescenta(
        c,
        {elemento::data(QStringLiteral("TL_DATA_ABERTURA"), QStringLiteral("LICDATAAUTUACAO")),
         elemento::texto(QStringLiteral("TL_NUMERO"), QStringLiteral("LICNUMERO")),
         layout2010 ? elemento::numero(QStringLiteral("TL_SEQ_ITEM"), QStringLiteral("LIICOD"))
                : elemento::numero(QStringLiteral("TL_SEQ_ITEM"), [sequencia](ExecucaoRegistroSim &, const RegistroSim &) {
                      // Read through the shared pointer when the row is formed, so it sees the
                      // increments made for the rows before it. A copy of the number would give
                      // every item the same one.
                      return QVariant(*sequencia);
                  }),
         elemento::texto(QStringLiteral("TL_DESC_ITEM"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             return DescricaoItemLicitadoSim(r.campo(QStringLiteral("IDTNOME")));
                         }),
         elemento::texto(QStringLiteral("TL_UNIDADE_ITEM"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // Longer unit names are cut to their first 10 characters.
                             return r.campo(QStringLiteral("UNMNOME")).left(10);
                         }),
         layout2010 ? elemento::valor(QStringLiteral("TL_QUANTIDADE_ITEM"),
                                  [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                                      // The 2010 layout sends whole quantities: the division drops
                                      // the fraction without rounding, so 2.75 becomes 2.
                                      const Currency q = Currency::fromVariant(r.valorCampo(QStringLiteral("LIIQUANTIDADE")));
                                      return QVariant::fromValue(Currency::fromInteger(q.units() / Currency::Scale));
                                  })
                : elemento::valor(QStringLiteral("TL_QUANTIDADE_ITEM"), QStringLiteral("LIIQUANTIDADE")),
         // Six decimals from the source to the line (the 2010 line has two).
         layout2010 ? elemento::valor(QStringLiteral("TL_VALOR_UNITARIO"), QStringLiteral("LIIVALOR"))
                : elemento::gravado(elemento::numero(QStringLiteral("TL_VALOR_UNITARIO"),
                                                     [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                                                         return ValorSeisCasasSim(r.valorCampo(QStringLiteral("LIIVALOR")));
                                                     }))});
    if (!layout2010)
        c.push_back(elemento::linha(FormaLinhaSim::Bruto, [](ExecucaoRegistroSim &, const RegistroSim &r) {
            // Formats the staged value again, so that six decimals reach the line however the
            // value reads back. A value already at six decimals comes through unchanged. The
            // element must stay between the unit value and the winner's value to keep its place in
            // the line.
            return QVariant(ValorSeisCasasSim(r.value(QStringLiteral("TL_VALOR_UNITARIO"))));
        }));
    elemento::acrescenta(
        c,
        {elemento::valor(QStringLiteral("TL_VALOR_VENCEDOR"), QStringLiteral("LIITOTAL")),
         elemento::texto(QStringLiteral("TL_TIPO_DOC_VENCEDOR"), QStringLiteral("PESTIPO")),
         elemento::texto(QStringLiteral("TL_DOC_VENCEDOR"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             return r.campo(QStringLiteral("PESTIPO")) == u"2" ? r.campo(QStringLiteral("PESCPF"))
                                                                               : r.campo(QStringLiteral("PESCNPJ"));
                         })});
    return c;
}

bool ItemLicitadoEnviadoSim(ExecucaoRegistroSim &e, const RegistroSim &r)
{
    // Compares the formed columns, not the source fields, so it must run after they are set and
    // sees the description with its prefix. The sequence is not part of the test: two items of one
    // tender with equal description and winner count as the same item.
    return e.existe(QStringLiteral("SIM_TL506"),
                    {{QStringLiteral("TL_NUMERO"), r.text(QStringLiteral("TL_NUMERO"))},
                     {QStringLiteral("TL_DESC_ITEM"), r.text(QStringLiteral("TL_DESC_ITEM"))},
                     {QStringLiteral("TL_DOC_VENCEDOR"), r.text(QStringLiteral("TL_DOC_VENCEDOR"))}});
}

QString ItensLicitadosSql()
{
    // Ends in WHERE, so the caller must append a condition. Inside the left-joined subquery the
    // unit of measure is an inner join: an item type without a unit yields neither name nor unit,
    // though the item itself is still selected.
    return QStringLiteral(
        "SELECT I.*, L.LICNUMERO, L.LICDATA, L.LICDATAAUTUACAO, L.LICOSC, L.LICPARTICIPASIM, C.IDTNOME, C.UNMNOME, P.PESTIPO, "
        "P.PESCPF, P.PESCNPJ FROM LICITACAOITEM I JOIN LICITACAO L ON L.LICCOD = I.LIILICITACAO "
        "LEFT JOIN (SELECT D.ITDCOD, D.IDTNOME, U.UNMNOME FROM ITENS_DESP D JOIN UNIDADE_MEDIDA U ON "
        "U.UNMCOD = D.IDTUNIDADEMEDIDA) C ON C.ITDCOD = I.LIIITEM "
        "LEFT JOIN PESSOA P ON P.PESCOD = I.LIILICITANTE WHERE ");
}

DescricoesLicitacaoSim DescricaoItensTL506(Era era)
{
    // The 2010 audit's items have the 2010 line on the 2009 kind's file.
    const bool auditoria2010 = Auditoria2010LicitacaoSim(era);
    // The 2010 audit is excepted here and goes on below with the 2010 columns.
    if (Layout2009LicitacaoSim(era) && !auditoria2010) {
        DescricoesLicitacaoSim d = itens2009(era);
        EnvioAuditoriaLicitacaoSim(d, era);
        return d;
    }
    const bool de2010 = era == Era::Layout2010 || auditoria2010;
    DescricaoRegistroSim d = DescricaoRegistroLicitacaoSim(auditoria2010 ? QStringLiteral("TL506_2009")
                                                           : de2010      ? QStringLiteral("TL506")
                                                                         : QStringLiteral("TL2011"),
                                                           era);
    d.contadorInicial = 100;
    // The later layouts number the items sent: the sequence rises only for an
    // item staged (or a partnership item passed over).
    auto sequencia = std::make_shared<int>(1);
    // The counter lives in the description's lambdas, so it is set back at the start for numbering
    // to begin at 1 in each run.
    d.aoIniciar = [sequencia](ExecucaoRegistroSim &) { *sequencia = 1; };
    d.origem = [era, de2010](const SimContexto &ctx) {
        platform::Params p;
        QString sql = ItensLicitadosSql();
        // Tested before de2010, so this era keeps its month limit even when de2010 is true as
        // well.
        if (era == Era::AuditoriaPosterior) {
            // The items of the year's processes up to the competence's month.
            p = MesAnoLicitacaoSim(ctx);
            sql += AteOMesLicitacaoSim(QStringLiteral("L.LICDATA")) + QStringLiteral(" AND ")
                + NumeroLicitacaoSql(QStringLiteral("L.LICMODALIDADE")) + Modalidades2009LicitacaoSim(era);
        } else if (de2010) {
            // Every item of the year's processes.
            sql += QStringLiteral("EXTRACT(YEAR FROM L.LICDATA) = :ANO AND ")
                + NumeroLicitacaoSql(QStringLiteral("L.LICMODALIDADE")) + Modalidades2009LicitacaoSim(era);
            // This selection has no month, so the year is the one parameter bound before the
            // governo step.
            p.emplace_back(QStringLiteral("ANO"), ctx.anoCompetencia().toInt());
        } else {
            p = MesAnoLicitacaoSim(ctx);
            // Null is admitted by name because NULL <> 2 is not true in SQL and would drop those
            // tenders.
            sql += DatasProcessoLicitacaoSim(QStringLiteral("L"))
                + QStringLiteral(" AND (L.LICPARTICIPASIM <> 2 OR L.LICPARTICIPASIM IS NULL)");
        }
        ConsultaSim c{sql, p};
        GovernoLicitacaoSimEm(c, ctx, era, GovernoLicitacaoSim::Processo, QStringLiteral("L"));
        // Follows the governo step because no condition may come after ORDER BY. In the later
        // layouts this order also decides which number an item gets.
        c.sql += QStringLiteral(" ORDER BY L.LICNUMERO, I.LIICOD");
        return c;
    };
    d.elementos = elemento::cabecalho(QStringLiteral("TL"), QStringLiteral("506"));
    elemento::acrescenta(d.elementos, ElementosItemLicitadoSim(de2010, sequencia));
    // Replaces the date that ElementosItemLicitadoSim takes from LICDATAAUTUACAO with the one this
    // era opens on.
    if (auditoria2010)
        TrocaElementoLicitacaoSim(d.elementos, AberturaLicitacaoSim(QStringLiteral("TL_DATA_ABERTURA"), era));
    d.elementos.push_back(elemento::competencia(QStringLiteral("TL_COMPETENCIA")));
    if (!de2010) {
        d.elementos.push_back(elemento::anoMes(QStringLiteral("TL_DATA_REFERENCIA")));
        d.elementos.push_back(elemento::envio());
        d.verifica = [sequencia](ExecucaoRegistroSim &e, RegistroSim &r) {
            // Progress display, called only when the context has one set. It comes before the
            // tests, so items passed over are shown too.
            if (e.contexto().mostraDado)
                e.contexto().mostraDado(r.campo(QStringLiteral("LICNUMERO")) + u'-' + r.text(QStringLiteral("TL_UNIDADE_ITEM")));
            // Sent already, in any competence or governo: no sequence used.
            if (ItemLicitadoEnviadoSim(e, r))
                return false;
            // A partnership item uses a sequence number and is not staged.
            if (r.campo(QStringLiteral("LICOSC")) == u"1") {
                // With three new items of which the second is a partnership's, the first is staged
                // as 1, the second moves the counter from 2 to 3, and the third is staged as 3.
                // The gap in the staged numbers is therefore expected.
                ++*sequencia;
                return false;
            }
            return true;
        };
        // Raised after the row is staged, not when its number is read, so a refused item leaves
        // its number to the next one.
        d.gravado = [sequencia](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &) { ++*sequencia; };
    }
    AcrescentaGovernoLicitacaoSim(d, era);
    const RecusaLicitacaoSim recusa{Tabela, Relacao, {}, {}, {}, true};
    d.recusaDetalhada = [recusa, de2010, sequencia](ExecucaoRegistroSim &e, const platform::Query &,
                                                    const ColunasSim &c, const QString &textoBanco, int) {
        // In the 2010 layout this is the item's code, in the later ones its sequence number.
        const QString seq = TextoColunaSim(c, QStringLiteral("TL_SEQ_ITEM"));
        // The position reported is the run's counter in the 2010 layout. The later ones give the
        // sequence, which a refused row has not raised, so it equals the number that row carried.
        return AchadoRecusaLicitacaoSim(recusa, textoBanco, seq, seq, de2010 ? e.contador() : *sequencia);
    };
    // Items have no partnership pass, so the second description stays empty.
    DescricoesLicitacaoSim r{d, std::nullopt};
    EnvioAuditoriaLicitacaoSim(r, era);
    return r;
}

void TL506Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoItensTL506(Era::Layout2010), ctx, db);
}

void TL2011Click(SimContexto &ctx, platform::Database &db)
{
    // This button alone takes its era from the context; the other two fix it.
    ExecutaLicitacaoSim(DescricaoItensTL506(EraLicitacaoSimDe(ctx)), ctx, db);
}

void TL506_2009Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoItensTL506(Era::Layout2009), ctx, db);
}

void RegistraEscritoresItensLicitados(RegistroEscritoresSim &registro)
{
    // The 2009 button is the one bound to JanelaSimAntiga; the other two take the default of
    // registra.
    registro.registra(QStringLiteral("TL506_2009"), TL506_2009Click, JanelaSimAntiga);
    registro.registra(QStringLiteral("TL506"), TL506Click);
    registro.registra(QStringLiteral("TL2011"), TL2011Click);
}
