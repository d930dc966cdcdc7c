/*
 * Describes and runs three SIM records: credit openings (701), the annulments that fund them (702)
 * and movements between sources (705). Each description gathers a query, the elements computed
 * from a source line, a check, the wording for refused rows and the table the rows go to; the
 * Click functions choose or build one and hand it to ExecutaRegistroSim. The profile and the
 * layout decide which parts a description gets. Order matters between records: 702 mostly takes
 * its sequence from the rows 701 left in SIM_CA701, and 705 compares its sources with SIM_EP2004.
 */
#include "SimCreditos.h"

#include "platform/Database.h"
#include "sim/blocks/SimOrcamento.h"
#include "sim/core/OrdemEscritoresSim.h"

#include <algorithm>

namespace {

const QString Erro = OcorrenciaErro;

// The older window's forms before the 2015 exercise.
bool anterior2015(const PerfilSim &perfil)
{
    // The older window in exercise 2014 gives true and in 2015 false; the per-governo window gives
    // false whatever the exercise.
    return !perfil.porGoverno && perfil.exercicio < 2015;
}

// What the selection of the month's decree lines reads besides the lines.
struct SelecaoDetalhes {
    bool semMarcados = true;       // decrees marked 2 in CRASIM left out
    bool fonteDoCadastro = false;  // the source's registry group and detail code
    bool ordenada = false;         // by decree date, then line
};

SelecaoDetalhes selecaoDe(const PerfilSim &perfil)
{
    // For the older window's monthly send of 2018 all three flags end up true. In 2014 semMarcados
    // turns false, so marked decrees are read too, and from 2019 fonteDoCadastro turns false
    // because the source code itself then yields group and detail.
    SelecaoDetalhes s;
    s.semMarcados = !anterior2015(perfil);
    s.fonteDoCadastro = !perfil.porGoverno && perfil.exercicio < 2019;
    // The audit reads the month's lines in no order.
    s.ordenada = !perfil.porGoverno && !perfil.auditoria();
    return s;
}

// The decree line's own sequence of the day; a câmara's from 6001.
ElementoSim sequenciaDoDia(const QString &coluna)
{
    return elemento::numero(coluna, [](ExecucaoRegistroSim &e, const RegistroSim &r) {
        // CADSEQDIA 3 gives 3, or 6003 for entity type 2. An empty or non-numeric field counts as
        // 0, so it gives 0 or 6000.
        return QVariant(r.campo(QStringLiteral("CADSEQDIA")).toInt() + (e.contexto().TipoEntidadeSim == 2 ? 6000 : 0));
    });
}

// An audit kind the month's deletions leave (a credit's): its earlier audit
// rows of the competence go before it stages, so a rerun sends them once.
void apagaAuditoriaDoMes(DescricaoRegistroSim &d)
{
    // The statement is composed now, not when the run starts, so d.tabela and d.colunaCompetencia
    // must be filled before this function is called. The condition on TPENVIO leaves the rows of
    // other sends in the same competence untouched.
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = :C AND TPENVIO = 'A'").arg(d.tabela, d.colunaCompetencia);
    // This replaces whatever start hook the description had. The lambda holds its own copy of the
    // text and no reference to d, since d is returned by value and may be gone when the run
    // begins.
    d.aoIniciar = [sql](ExecucaoRegistroSim &e) {
        e.banco().exec(sql, {{QStringLiteral("C"), e.contexto().Competencia}});
    };
}

// The audit passes over any refused line in silence.
std::optional<AchadoSim> semAchado(ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &,
                                   const QString &, int)
{
    // The signature is that of recusaDetalhada, so the function can be assigned there directly; an
    // empty optional means that there is nothing to report.
    return std::nullopt;
}

// The decree lines of the month of the given types, with the decree's law.
ConsultaSim detalhesDoMes(const SimContexto &ctx, const QString &tipos, const SelecaoDetalhes &selecao = {})
{
    // The text is put together from pieces that rely on the blanks at their ends. The types are
    // pasted in as they come, so the caller must pass a list already quoted, such as 'E', 'X',
    // 'S', and never a value from outside the code.
    QString sql = QStringLiteral("SELECT D.*, N.CRADATADECRETO, N.CRALEI, N.CRANUMERODECRETO, L.LEINUMERO");
    if (selecao.fonteDoCadastro)
        sql += QStringLiteral(", F.FONVINCULACAO, F.FONESPECIFICACAO");
    // The inner join drops a line without its decree, while the left join keeps a decree that has
    // no law and leaves LEINUMERO null.
    sql += QStringLiteral(" FROM CREDITOADICIONALDETALHE D JOIN CREDITOADICIONAL N ON D.CADCREDITOADICIONAL = N.CRACOD "
                          "LEFT JOIN LEIMUNICIPAL L ON L.LEICOD = N.CRALEI ");
    // Also a left join: a line whose source is absent from the registry must still come through,
    // so that the check can report it.
    if (selecao.fonteDoCadastro)
        sql += QStringLiteral("LEFT JOIN FONTERECURSO F ON F.FONCOD = D.CADFONTERECURSO ");
    sql += QStringLiteral("WHERE EXTRACT(MONTH FROM N.CRADATADECRETO) = :MES AND D.CADTIPO IN (") + tipos
        + QStringLiteral(")");
    // The test for null is needed because in SQL a null CRASIM makes the comparison with 2
    // unknown, and decrees never marked would drop out of the month.
    if (selecao.semMarcados)
        sql += QStringLiteral(" AND (N.CRASIM <> 2 OR N.CRASIM IS NULL)");
    if (selecao.ordenada)
        sql += QStringLiteral(" ORDER BY N.CRADATADECRETO, D.CADCOD");
    // EXTRACT yields a number, so the competence's month goes in as a number too: the text 03
    // becomes 3.
    return {sql, {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
}

// Edit6 ("Processando Dado:") shows the line's appropriation.
void mostraDotacao(ExecucaoRegistroSim &e, const RegistroSim &r)
{
    SimContexto &ctx = e.contexto();
    // The callback is optional; a run that has nowhere to show progress leaves it empty, and
    // calling an empty std::function would throw.
    if (ctx.mostraDado)
        ctx.mostraDado(r.campo(QStringLiteral("CADDOTACAO")));
}

// --- 701 ------------------------------------------------------------------

DescricaoRegistroSim::Total totalCA(const QString &bloco, const char *ordem,
                                   std::function<Currency(const RegistroSim &)> valor)
{
    // The label is read as UTF-8 because some of them, such as "245Por Anulação", carry accented
    // letters that fromLatin1 would garble.
    return {bloco, QString::fromUtf8(ordem), std::move(valor), true};
}

// These four columns feed the totals by type and the description's summed columns. The audit's SQL
// sum names them again, so a change here has to be repeated there.
const QStringList valoresCA{QStringLiteral("CA_VALOR_SUPERAVITE"), QStringLiteral("CA_VALOR_EXCESSO"),
                            QStringLiteral("CA_VALOR_OPE_FINAN"), QStringLiteral("CA_VALOR_ANULACAO")};

std::function<Currency(const RegistroSim &)> quatroValoresDoTipo(const char *tipo)
{
    // The lambda keeps the bare pointer, so tipo must be a string literal or otherwise outlive the
    // description.
    return [tipo](const RegistroSim &r) {
        Currency soma;
        // The stored type is compared, after TipoCreditoSim: "E" here picks lines whose CADTIPO is
        // "X". An "S" row with amounts 100, 0, 50 and 0 adds 150 to the "S" total and nothing to
        // the "E" one.
        if (r.text(QStringLiteral("CA_TIPO_CREDITO")) == QLatin1String(tipo))
            for (const QString &c : valoresCA)
                soma += r.money(c);
        return soma;
    };
}

std::function<Currency(const RegistroSim &)> coluna(const char *nome)
{
    // The name is turned into a QString once, when the total is described, rather than again for
    // each row.
    return [coluna = QString::fromLatin1(nome)](const RegistroSim &r) { return r.money(coluna); };
}

// Before 2015 (B701) no source, every decree, and the register in block "B".
DescricaoRegistroSim descricaoCA701(const PerfilSim &perfil)
{
    // The flag governs the whole description: block, missing source elements, missing source check
    // and the numbering of the totals all follow from it, and they have to stay in step.
    const bool anterior = anterior2015(perfil);
    const QString bloco = anterior ? QStringLiteral("B") : QStringLiteral("C");
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("701"), QStringLiteral("CA"), QStringLiteral("CRD"),
                 QStringLiteral("ABERTURA DE CRÉDITOS ADICONAIS"), bloco,
                 anterior ? QStringLiteral("24 Crédito Total") : QStringLiteral("1  Total")};
    d.titulo = QStringLiteral("Abertura de Créditos Adicionais");
    d.passo = QStringLiteral("38/57");
    d.tabela = QStringLiteral("SIM_CA701");
    d.colunaCompetencia = QStringLiteral("CA_COMPETENCIA");
    // Worked out here and captured by value, because the query is composed later, when the run
    // calls origem and this function's profile may no longer exist.
    const SelecaoDetalhes selecao = selecaoDe(perfil);
    d.origem = [selecao](const SimContexto &ctx) {
        // Type 'A' is left out on purpose: those lines are the annulments, and the 702 description
        // selects them.
        return detalhesDoMes(ctx, QStringLiteral("'E', 'X', 'S'"), selecao);
    };
    d.elementos = elemento::cabecalho(QStringLiteral("CA"), QStringLiteral("701"));
    // Elements are appended in the order of the layout. HistoricoAberturaCreditosCA701 lists the
    // same columns in the same order, so a column added or moved here must be considered there
    // too.
    elemento::acrescenta(d.elementos,
               {elemento::exercicio(QStringLiteral("CA_EXERCICIO")),
                elemento::data(QStringLiteral("CA_DATA_ABERTURA"), QStringLiteral("CRADATADECRETO")),
                // A câmara numbers its openings from 6001; the audit takes
                // the line's own sequence, the month's send the row's.
                perfil.auditoria() ? sequenciaDoDia(QStringLiteral("CA_SEQ_DIA_ABERTURA"))
                                   : elemento::numero(QStringLiteral("CA_SEQ_DIA_ABERTURA"),
                                                      [](ExecucaoRegistroSim &e, const RegistroSim &r) {
                                                          // The row's own sequence is used, not CADSEQDIA: the
                                                          // second row numbered gets 2, or 6002 for entity
                                                          // type 2.
                                                          return QVariant(r.sequencia()
                                                                          + (e.contexto().TipoEntidadeSim == 2 ? 6000 : 0));
                                                      })});
    elemento::acrescenta(d.elementos, elemento::dotacao(QStringLiteral("CA"), QStringLiteral("CADDOTACAO")));
    // ElementosFonteSim supplies the group and detail columns that verificaFonte reads below; both
    // are therefore left out together before 2015.
    if (!anterior)
        elemento::acrescenta(d.elementos, ElementosFonteSim(perfil, QStringLiteral("CA"), QStringLiteral("CADFONTERECURSO")));
    elemento::acrescenta(d.elementos,
               {elemento::anoMes(QStringLiteral("CA_DATA_REFERENCIA")),
                elemento::texto(QStringLiteral("CA_NUMERO_LEI"), QStringLiteral("LEINUMERO")),
                elemento::texto(QStringLiteral("CA_NUMERO_DECRETO"), QStringLiteral("CRANUMERODECRETO")),
                elemento::texto(QStringLiteral("CA_TIPO_CREDITO"),
                                [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                    // The letter is converted while the row is being built, so the
                                    // totals by type see the converted one.
                                    return QVariant(TipoCreditoSim(r.campo(QStringLiteral("CADTIPO"))));
                                }),
                elemento::texto(QStringLiteral("CA_FONTE"), QStringLiteral("CADFONTE")),
                elemento::valor(QStringLiteral("CA_VALOR_SUPERAVITE"), QStringLiteral("CADSUPERAVIT")),
                elemento::valor(QStringLiteral("CA_VALOR_EXCESSO"), QStringLiteral("CADEXCESSO")),
                elemento::valor(QStringLiteral("CA_VALOR_OPE_FINAN"), QStringLiteral("CADCREDITO")),
                elemento::valor(QStringLiteral("CA_VALOR_ANULACAO"), QStringLiteral("CADANULACAO")),
                elemento::competencia(QStringLiteral("CA_COMPETENCIA"))});
    // The annulments of the same governo find their opening by it.
    if (perfil.porGoverno)
        d.elementos.push_back(elemento::governo());
    // Missing source, group or detail code: reported, the row still stored.
    const auto verificaFonte = [](ExecucaoRegistroSim &e, RegistroSim &r) {
        // This test doesn't end the check. A line without a source can go on to be reported for
        // its group and its detail code as well, with the line's CADCOD identifying this first
        // finding.
        if (r.campo(QStringLiteral("CADFONTERECURSO")).isEmpty())
            e.achado({Erro, QStringLiteral("701-Abertura"), QStringLiteral("Abertura de Crádito"),
                      QStringLiteral("Fonte de recurso"), QStringLiteral("Fonte de Recurso Ausente"), QString(),
                      r.campo(QStringLiteral("CADCOD")), std::nullopt});
        // Group and detail are taken from the row already computed, not from the source line, so
        // this sees what would really be stored.
        const bool semGrupo = r.text(QStringLiteral("CA_GRUPO_FONTE")).isEmpty();
        const bool semEspecificacao = r.text(QStringLiteral("CA_ESPECIFICA_FONTE")).isEmpty();
        if (!semGrupo && !semEspecificacao)
            return true;
        // The raw value of the source field is kept for the lookup, so it's compared with
        // DOTREDUZIDO in its own type.
        const QVariant dotacao = r.origem()->value(QStringLiteral("CADDOTACAO"));
        // The appropriation identifies the finding only if it exists in DOTACOES; otherwise the
        // finding goes out with an empty identification instead of a number that leads nowhere.
        const QString reduzido =
            e.existe(QStringLiteral("DOTACOES"), {{QStringLiteral("DOTREDUZIDO"), dotacao}}) ? dotacao.toString()
                                                                                               : QString();
        if (semGrupo)
            e.achado({Erro, QStringLiteral("701-Abertura"), QStringLiteral("Fontes de Recusso "),
                      QStringLiteral("Grupo Fonte"), QStringLiteral("Grupo de Fonte Ausente"), QString(), reduzido,
                      std::nullopt});
        if (semEspecificacao)
            e.achado({Erro, QStringLiteral("701-Abertura"), QStringLiteral("Fontes de Recusso "),
                      QStringLiteral("Especificaçao Fonte"), QStringLiteral("Especificação de Fonte Ausente"),
                      QString(), reduzido, std::nullopt});
        // True keeps the row even after findings; false would hold it back, as the 702 check does
        // for an annulment without its opening.
        return true;
    };
    if (!anterior)
        d.verifica = verificaFonte;
    // Called when the database refuses a row; it turns the error message into a finding the user
    // can act on. The computed columns tell what was being stored, and the source query tells
    // which line it came from.
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &c,
                           const QString &mensagem, int sequencia) -> std::optional<AchadoSim> {
        const QString orgaoUnidade = TextoColunaSim(c, QStringLiteral("CA_CODIGO_ORGAO")) + u'-'
            + TextoColunaSim(c, QStringLiteral("CA_CODIGO_UNIDADE"));
        const QString cadcod = o.text(QStringLiteral("CADCOD"));
        // The kind of refusal is recognised from the message text, so the result depends on what
        // ClassificaRecusaSim can tell apart.
        switch (ClassificaRecusaSim(mensagem)) {
        // The row points to a master record that isn't there, so the finding shows organ and unit,
        // joined as "organ-unit", together with the credit line.
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{Erro, QStringLiteral("Abertura de Créditos"), QStringLiteral("Unidades"), QString(),
                             QStringLiteral("Registro detalhe não localizado na Tabela Mestre"), orgaoUnidade, cadcod,
                             sequencia};
        // The key is already taken, so the repeated day sequence is shown instead of the unit.
        case RecusaSim::ChavePrimaria:
            return AchadoSim{Erro, QStringLiteral("Abertura de Créditos"), QStringLiteral("Abertura de Créditos"),
                             QString(), QStringLiteral("Sequencial repetido para esta abertura"),
                             TextoColunaSim(c, QStringLiteral("CA_SEQ_DIA_ABERTURA")), cadcod, sequencia};
        // Leaves the switch for the general finding below, which passes on the database's own
        // message.
        case RecusaSim::Outra:
            break;
        }
        // With no known cause, organ and unit fill both identifying places and CADCOD isn't shown.
        return AchadoSim{Erro, QStringLiteral("Abertura de Créditos"), QStringLiteral("Unidades"), QString(), mensagem,
                         orgaoUnidade, orgaoUnidade, sequencia};
    };
    d.colunasSomatorio = valoresCA;
    // This branch has to come after the assignments above: it overrides the refusal handler, and
    // the two helpers at its end work on a description that already has its table and competence
    // column. No block totals are set for the audit.
    if (perfil.auditoria()) {
        // One register row, the sum over the competence's every row; no
        // finding for a refused line.
        d.recusaDetalhada = semAchado;
        // COALESCE is needed on each amount: in SQL a single null makes the whole addition null,
        // and SUM would then skip the row. Amounts of 100, null, 50 and null count as 150.
        d.somatorioArquivo = SomaCompetenciaAuditoriaSim(
            d.tabela,
            QStringLiteral("COALESCE(CA_VALOR_SUPERAVITE, 0) + COALESCE(CA_VALOR_EXCESSO, 0) + "
                           "COALESCE(CA_VALOR_OPE_FINAN, 0) + COALESCE(CA_VALOR_ANULACAO, 0)"),
            d.colunaCompetencia);
        // Uses the table and competence column set near the top of this function.
        apagaAuditoriaDoMes(d);
        AplicaEnvioPerfilSim(d, perfil);
    } else if (anterior)
        d.totais = {totalCA(bloco, "240Suplementar", quatroValoresDoTipo("S")),
                    totalCA(bloco, "241Especial", quatroValoresDoTipo("E")),
                    totalCA(bloco, "242Superavit", coluna("CA_VALOR_SUPERAVITE")),
                    totalCA(bloco, "243Por Excesso", coluna("CA_VALOR_EXCESSO")),
                    totalCA(bloco, "244Op. Financeiras", coluna("CA_VALOR_OPE_FINAN")),
                    totalCA(bloco, "245Por Anulação", coluna("CA_VALOR_ANULACAO"))};
    else
        d.totais = {totalCA(bloco, "11 Suplementar", quatroValoresDoTipo("S")),
                    totalCA(bloco, "12 Especial", quatroValoresDoTipo("E")),
                    totalCA(bloco, "13 Superavit", coluna("CA_VALOR_SUPERAVITE")),
                    totalCA(bloco, "14 Por Excesso", coluna("CA_VALOR_EXCESSO")),
                    totalCA(bloco, "15 Op. Financeiras", coluna("CA_VALOR_OPE_FINAN")),
                    totalCA(bloco, "16 Por Anulação", coluna("CA_VALOR_ANULACAO"))};
    return d;
}

// --- 702 ------------------------------------------------------------------

enum class LayoutFA702 { Fontes, Referencia2011, Anterior2015 };

// The older window's three forms: from 2015 with the sources (FA2015), the
// earlier layout with the reference month (FA2011) and the one before 2015
// with the line's own sequence (B702).
DescricaoRegistroSim descricaoFA702(const PerfilSim &perfil, LayoutFA702 layout)
{
    // Profile and layout are separate inputs. The profile decides how the opening is found and
    // which source data is read, while the layout decides which columns exist and in which block
    // the file is registered.
    const bool porGoverno = perfil.porGoverno;
    const bool comFontes = layout == LayoutFA702::Fontes;
    const bool anterior = layout == LayoutFA702::Anterior2015;
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("702"), QStringLiteral("FA"), QStringLiteral("CRD"),
                 QStringLiteral("FONTE PARA ABERTURA DE CRÉDITOS POR ANULAÇÃO"),
                 comFontes ? QStringLiteral("C") : QStringLiteral("B"),
                 comFontes ? QStringLiteral("2") : QStringLiteral("25")};
    d.titulo = QStringLiteral("Fontes para Abertura de Créditos por Anulação");
    d.passo = QStringLiteral("39/57");
    d.tabela = QStringLiteral("SIM_FA702");
    d.colunaCompetencia = QStringLiteral("FA_COMPETENCIA");
    SelecaoDetalhes selecao = selecaoDe(perfil);
    // Overrides the profile's choice: marked decrees are left out only in the layout with sources.
    // In the 2011 layout with exercise 2018, selecaoDe says true and this line sets it back to
    // false.
    selecao.semMarcados = comFontes;
    d.origem = [selecao](const SimContexto &ctx) { return detalhesDoMes(ctx, QStringLiteral("'A'"), selecao); };
    d.elementos = elemento::cabecalho(QStringLiteral("FA"), QStringLiteral("702"));
    // The opening date comes before the sequence because the lookups below read FA_DATA_ABERTURA
    // from the row being built.
    elemento::acrescenta(d.elementos,
               {elemento::exercicio(QStringLiteral("FA_EXERCICIO")),
                elemento::data(QStringLiteral("FA_DATA_ABERTURA"), QStringLiteral("CRADATADECRETO"))});
    if (porGoverno)
        // The sequence of the governo's opening of the same date; null without one.
        d.elementos.push_back(elemento::numero(QStringLiteral("FA_SEQ_DIA_ABERTURA"),
                                 [](ExecucaoRegistroSim &e, const RegistroSim &r) {
                                     // The annulment takes over the number its opening was stored
                                     // with, so SIM_CA701 must already hold the governo's openings
                                     // when this record runs.
                                     const QVariantList &abertura = e.procura(
                                         QStringLiteral("SELECT FIRST 1 CA_SEQ_DIA_ABERTURA FROM SIM_CA701 "
                                                        "WHERE CA_DATA_ABERTURA = :DATA AND GOVERNO = :GOVERNO"),
                                         {{QStringLiteral("DATA"), r.value(QStringLiteral("FA_DATA_ABERTURA"))},
                                          {QStringLiteral("GOVERNO"), e.contexto().GovernoAtual}});
                                     // An empty result becomes a null, not 0, because the check
                                     // further down uses null to recognise an annulment without
                                     // its opening.
                                     return abertura.isEmpty() ? QVariant() : abertura.first();
                                 }));
    else if (anterior)
        d.elementos.push_back(sequenciaDoDia(QStringLiteral("FA_SEQ_DIA_ABERTURA")));
    else
        // The lowest sequence of the competence's openings of the same date; 0 without one.
        d.elementos.push_back(elemento::numero(QStringLiteral("FA_SEQ_DIA_ABERTURA"),
                                               [](ExecucaoRegistroSim &e, const RegistroSim &r) {
                                                   // The competence limits the search to the openings
                                                   // of this send. With openings 2 and 5 on the same
                                                   // date the annulment gets 2; at a câmara, with 6002
                                                   // and 6005, it gets 6002.
                                                   const QVariantList &abertura = e.procura(
                                                       QStringLiteral("SELECT MIN(CA_SEQ_DIA_ABERTURA) FROM SIM_CA701 "
                                                                      "WHERE CA_DATA_ABERTURA = :DATA AND "
                                                                      "CA_COMPETENCIA = :COMPETENCIA"),
                                                       {{QStringLiteral("DATA"), r.value(QStringLiteral("FA_DATA_ABERTURA"))},
                                                        {QStringLiteral("COMPETENCIA"), e.contexto().Competencia}});
                                                   // MIN without matching rows still returns one row,
                                                   // holding null, so testing for an empty result isn't
                                                   // enough.
                                                   return QVariant(abertura.isEmpty() || abertura.first().isNull()
                                                                       ? 0
                                                                       : abertura.first().toInt());
                                               }));
    elemento::acrescenta(d.elementos, elemento::dotacao(QStringLiteral("FA"), QStringLiteral("CADDOTACAO")));
    if (comFontes)
        elemento::acrescenta(d.elementos, ElementosFonteSim(perfil, QStringLiteral("FA"), QStringLiteral("CADFONTERECURSO")));
    d.elementos.push_back(elemento::valor(QStringLiteral("FA_VALOR_ANULACAO"), QStringLiteral("CADVALOR")));
    // The reference month follows the amount here, whereas in 701 it precedes the law's number;
    // HistoricoFontesAnulacaoFA702 keeps this order.
    if (!anterior)
        d.elementos.push_back(elemento::anoMes(QStringLiteral("FA_DATA_REFERENCIA")));
    d.elementos.push_back(elemento::competencia(QStringLiteral("FA_COMPETENCIA")));
    d.verifica = [porGoverno](ExecucaoRegistroSim &e, RegistroSim &r) {
        // The older window accepts the line as it is. Its sequence is never null through a missing
        // opening, so there's nothing to test, and the step just shows progress.
        if (!porGoverno) {
            mostraDotacao(e, r);
            return true;
        }
        // A number was found, so the row can refer to its opening. This relies on the per-governo
        // lookup having left null when it found none.
        if (!r.isNull(QStringLiteral("FA_SEQ_DIA_ABERTURA")))
            return true;
        // Without its opening the annulment would go with sequence 0.
        e.achado({Erro, QStringLiteral("Fontes de Créditos"), QStringLiteral("Abertura"), QString(),
                  QStringLiteral("Abertura de crédito da anulação não localizada"),
                  r.campo(QStringLiteral("CADCOD")) + u'-' + r.campo(QStringLiteral("CADCREDITOADICIONAL")), r.campo(QStringLiteral("CADSEQDIA")), std::nullopt});
        // The line is held back and the finding names it by line and credit, for instance "12-7"
        // for CADCOD 12 of credit 7.
        return false;
    };
    // The annulments of one opening, budget line and source add up in one row.
    QStringList chave{QStringLiteral("FA_DATA_ABERTURA"), QStringLiteral("FA_SEQ_DIA_ABERTURA"),
                      QStringLiteral("FA_CODIGO_ORGAO"), QStringLiteral("FA_CODIGO_UNIDADE"),
                      QStringLiteral("FA_CODIGO_PA"), QStringLiteral("FA_NUMERO_PA"), QStringLiteral("FA_ELEMENTO")};
    // Without these two columns in the key, annulments of different sources in one budget line
    // would be merged and the split by source would be lost.
    if (comFontes)
        chave << QStringLiteral("FA_GRUPO_FONTE") << QStringLiteral("FA_ESPECIFICA_FONTE");
    // Lines that agree in the key become one row with FA_VALOR_ANULACAO added up: 100 and 50 for
    // the same opening, budget line and source are stored as 150. The amount must not be part of
    // the key.
    d.acumula = DescricaoRegistroSim::Acumulo{chave, QStringLiteral("FA_VALOR_ANULACAO")};
    // Here the identification comes from the source line alone, so the computed columns are not
    // used.
    d.recusaDetalhada = [anterior](ExecucaoRegistroSim &e, const platform::Query &o, const ColunasSim &,
                                   const QString &mensagem, int sequencia) -> std::optional<AchadoSim> {
        const QString identificacao =
            o.text(QStringLiteral("CADCOD")) + u'-' + o.text(QStringLiteral("CADCREDITOADICIONAL"));
        const QString seqDia = o.text(QStringLiteral("CADSEQDIA"));
        // The explained findings apply to entity type 1; for other types the raw message goes out
        // as a warning at the end of this function.
        const bool prefeitura = e.contexto().TipoEntidadeSim == 1;
        const QString detalhe = QStringLiteral("Registro detalhe não localizado na Tabela Mestre");
        // Before 2015 any reference refused: no "Orçamento" case.
        if (anterior && prefeitura && ClassificaRecusaSim(mensagem) == RecusaSim::ChaveEstrangeira)
            return AchadoSim{Erro, QStringLiteral("Fontes de Créditos"), QStringLiteral("Abertura"), QString(),
                             detalhe, identificacao, seqDia, sequencia};
        // The constraint is recognised by its name in the message: _1 is the link to the opening,
        // _2 the one to the budget. Renaming either in the schema would send its refusals to the
        // general warning.
        if (prefeitura && mensagem.contains(QStringLiteral("FK_SIM_FA702_1")))
            return AchadoSim{Erro, QStringLiteral("Fontes de Créditos"), QStringLiteral("Abertura"), QString(),
                             detalhe, identificacao, seqDia, sequencia};
        if (prefeitura && mensagem.contains(QStringLiteral("FK_SIM_FA702_2")))
            return AchadoSim{Erro, QStringLiteral("Fontes de Créditos"), QStringLiteral("Orçamento"), QString(),
                             detalhe, identificacao, seqDia, sequencia};
        // Any other refusal is a warning, not an error, and carries the database's message
        // unchanged.
        return AchadoSim{OcorrenciaAviso, QStringLiteral("Fontes de Créditos"), QStringLiteral("Abertura"),
                         QString(), mensagem, identificacao, seqDia, sequencia};
    };
    d.colunasSomatorio = {QStringLiteral("FA_VALOR_ANULACAO")};
    // The monthly send's annulments are checked against their opening and the
    // budget history (FK_SIM_FA702_1 and _2 of the schema).
    if (!perfil.auditoria())
        d.aoIniciar = MarcaEnvioMensalSim;
    // Placed last because it undoes parts set above for the monthly send: accumulation, check and
    // refusal handler. MarcaEnvioMensalSim isn't set for an audit, so apagaAuditoriaDoMes can take
    // the start hook without losing it.
    if (perfil.auditoria()) {
        // A line staged by any earlier send (its sequence compared without a
        // câmara's 6000) is not staged again; nothing is summed into another
        // row and a refused line is passed over in silence.
        d.acumula.reset();
        // Replaces the check set above, so the test for a null sequence doesn't apply to the
        // audit.
        d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
            mostraDotacao(e, r);
            // The row's own FA_SEQ_DIA_ABERTURA isn't usable for the comparison: it may have been
            // looked up in SIM_CA701 or carry the câmara's 6000. The plain CADSEQDIA is taken
            // instead.
            platform::Params chave{{QStringLiteral("FA_DATA_ABERTURA"), r.value(QStringLiteral("FA_DATA_ABERTURA"))},
                                   {QStringLiteral("FA_SEQ_DIA_ABERTURA"), r.campo(QStringLiteral("CADSEQDIA")).toInt()}};
            // These five columns complete the key with the budget line, using the values computed
            // for the row.
            for (const char *c : {"FA_CODIGO_ORGAO", "FA_CODIGO_UNIDADE", "FA_CODIGO_PA", "FA_NUMERO_PA", "FA_ELEMENTO"})
                chave.emplace_back(QString::fromLatin1(c), r.value(QString::fromLatin1(c)));
            // A match means the line was staged before, and false keeps it from being stored
            // again. Since apagaAuditoriaDoMes removes the competence's audit rows at the start, a
            // rerun isn't blocked by the rows of its own previous run.
            return !e.existe(QStringLiteral("SIM_FA702"), chave);
        };
        d.recusaDetalhada = semAchado;
        d.somatorioArquivo = SomaCompetenciaAuditoriaSim(d.tabela, QStringLiteral("FA_VALOR_ANULACAO"), d.colunaCompetencia);
        apagaAuditoriaDoMes(d);
        AplicaEnvioPerfilSim(d, perfil);
    }
    return d;
}

// --- 705 ------------------------------------------------------------------

// The source group and detail code of a transfer's source field.
const FonteSim &fonteDe(ExecucaoRegistroSim &e, const RegistroSim &r, const QString &campoFonte)
{
    return e.fonte(r.campo(campoFonte));
}

// The older window's group and detail code of a movement's source: before
// 2019 its registry row's (fields <prefixo>VINCULACAO and <prefixo>ESPECIFICACAO
// of the source), from 2019 the code's characters.
FonteSim fonteAntiga(const PerfilSim &perfil, const RegistroSim &r, const char *campoFonte, const char *prefixo)
{
    // The prefix must match an alias given in the query of descricaoMF705: "ORI" reads
    // ORIVINCULACAO and ORIESPECIFICACAO. That query adds them under the same 2019 limit, so the
    // two conditions have to change together.
    if (perfil.exercicio < 2019)
        return {r.campo(QString::fromLatin1(prefixo) + QStringLiteral("VINCULACAO")),
                r.campo(QString::fromLatin1(prefixo) + QStringLiteral("ESPECIFICACAO"))};
    const QString codigo = r.campo(QString::fromLatin1(campoFonte));
    // Code 1234567890 splits into group 1 and detail 234567890. An empty code gives two empty
    // parts, and a code of one character gives an empty detail; neither fails.
    return {codigo.left(1), codigo.mid(1, 9)};
}

DescricaoRegistroSim descricaoMF705(const PerfilSim &perfil)
{
    const bool porGoverno = perfil.porGoverno;
    DescricaoRegistroSim d;
    // The per-governo window registers it under the code 603; the lines carry the kind 705.
    d.arquivo = {porGoverno ? QStringLiteral("603") : QStringLiteral("705"), QStringLiteral("MF"),
                 QStringLiteral("CRD"), QStringLiteral("MOVIMENTAÇÃO DE FONTES DE RECURSO"), QStringLiteral("C"),
                 QStringLiteral("4")};
    d.codigoLinha = QStringLiteral("705");
    d.titulo = QStringLiteral("MOVIMENTAÇÕES DE FONTES DE RECURSOS");
    d.passo = QStringLiteral("38/57");
    d.tabela = QStringLiteral("SIM_MF705");
    d.colunaCompetencia = QStringLiteral("MF_COMPETENCIA");
    // The older window numbers the movements by date, then movement.
    const bool fonteDoCadastro = !porGoverno && perfil.exercicio < 2019;
    // The two flags are captured instead of the profile, as nothing else of it shapes the query.
    d.origem = [fonteDoCadastro, porGoverno](const SimContexto &ctx) {
        QString sql = QStringLiteral("SELECT T.*, F.*");
        // The source registry is joined twice, once for each side of the movement. Its columns
        // need aliases because both joins bring the same names.
        if (fonteDoCadastro)
            sql += QStringLiteral(", O.FONVINCULACAO AS ORIVINCULACAO, O.FONESPECIFICACAO AS ORIESPECIFICACAO, "
                                  "S.FONVINCULACAO AS DESTVINCULACAO, S.FONESPECIFICACAO AS DESTESPECIFICACAO");
        sql += QStringLiteral(" FROM DOTACOES T JOIN DOTACOESFONTETRANSFERENCIA F ON F.DFTDOTACAO = T.DOTREDUZIDO ");
        // The credit field is the origin and the debit field the destination, and the elements
        // below keep that pairing. Left joins keep a movement whose source isn't registered; its
        // group and detail come out empty.
        if (fonteDoCadastro)
            sql += QStringLiteral("LEFT JOIN FONTERECURSO O ON O.FONCOD = F.DFTFONTECREDITO "
                                  "LEFT JOIN FONTERECURSO S ON S.FONCOD = F.DFTFONTEDEBITO ");
        sql += QStringLiteral("WHERE EXTRACT(MONTH FROM F.DFTDATA) = :MES");
        if (!porGoverno)
            sql += QStringLiteral(" ORDER BY F.DFTDATA, F.DFTCOD");
        return ConsultaSim{sql, {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
    };
    d.elementos = elemento::cabecalho(QStringLiteral("MF"), QStringLiteral("705"));
    elemento::acrescenta(d.elementos,
               {elemento::exercicio(QStringLiteral("MF_EXERCICIO")),
                elemento::data(QStringLiteral("MF_DATA_MOD"), QStringLiteral("DFTDATA")),
                elemento::sequencia(QStringLiteral("MF_SEQ_DIA_MOD")),
                // 2: the destination source is in the month's budget elements of
                // the same budget line; 1 otherwise.
                elemento::texto(QStringLiteral("MF_TIPO_MOD"), [perfil](ExecucaoRegistroSim &e, const RegistroSim &r) {
                    // The destination has to be obtained in the same way as MF_GRUPO_DEST and
                    // MF_ESPECIFICA_DEST further down, or the type could contradict the source
                    // written in the same row.
                    const FonteSim destino = perfil.porGoverno
                        ? fonteDe(e, r, QStringLiteral("DFTFONTEDEBITO"))
                        : fonteAntiga(perfil, r, "DFTFONTEDEBITO", "DEST");
                    // Each budget-element column with the source field of the same part of the line.
                    static const std::pair<QString, QString> colunas[] = {
                        {QStringLiteral("EP_CODIGO_ORGAO"), QStringLiteral("DOTCODORGAO")},
                        {QStringLiteral("EP_CODIGO_UNIDADE"), QStringLiteral("DOTCODUNIDADE")},
                        {QStringLiteral("EP_CODIGO_FUNCAO"), QStringLiteral("DOTCODFUNCAO")},
                        {QStringLiteral("EP_CODIGO_SUBFUNCAO"), QStringLiteral("DOTCODSUBFUNCAO")},
                        {QStringLiteral("EP_CODIGO_PROGRAMA"), QStringLiteral("DOTCODPROGRAMA")},
                        {QStringLiteral("EP_CODIGO_PA"), QStringLiteral("DOTCODTIPO")},
                        {QStringLiteral("EP_NUMERO_PA"), QStringLiteral("DOTCODPROJETO")},
                        {QStringLiteral("EP_NUMERO_SUBPA"), QStringLiteral("DOTCODSUBPROJETO")},
                        {QStringLiteral("EP_ELEMENTO"), QStringLiteral("DOTELEMENTO")}};
                    // The key is built from the appropriation's own fields in the source line, not
                    // from the MF columns, which are appended after this element.
                    platform::Params chave;
                    for (const auto &[coluna, campo] : colunas)
                        chave.emplace_back(coluna, r.campo(campo));
                    // Competence and destination source complete the key. Without the competence,
                    // an element of another month would be enough to make the movement type 2.
                    chave.insert(chave.end(), {{QStringLiteral("EP_COMPETENCIA"), e.contexto().Competencia},
                                               {QStringLiteral("EP_GRUPO_FONTE"), destino.grupo},
                                               {QStringLiteral("EP_ESPECIFICA_FONTE"), destino.especificacao}});
                    // The answer depends on what SIM_EP2004 holds at this moment: if the
                    // competence's budget elements aren't staged yet, the movements all come out
                    // as type 1.
                    return QVariant(e.existe(QStringLiteral("SIM_EP2004"), chave) ? QStringLiteral("2")
                                                                                  : QStringLiteral("1"));
                })});
    elemento::acrescenta(d.elementos, elemento::dotacao(QStringLiteral("MF"), QStringLiteral("DOTREDUZIDO")));
    // Both branches fill the same four columns in the same order, origin before destination; just
    // the way of splitting the source differs.
    if (porGoverno) {
        elemento::acrescenta(
            d.elementos,
            {elemento::grupoFonte(QStringLiteral("MF_GRUPO_ORI"), QStringLiteral("DFTFONTECREDITO")),
             elemento::especificaFonte(QStringLiteral("MF_ESPECIFICA_ORI"), QStringLiteral("DFTFONTECREDITO")),
             elemento::grupoFonte(QStringLiteral("MF_GRUPO_DEST"), QStringLiteral("DFTFONTEDEBITO")),
             elemento::especificaFonte(QStringLiteral("MF_ESPECIFICA_DEST"), QStringLiteral("DFTFONTEDEBITO"))});
    } else {
        // Makes one element function from a source field, an alias prefix and the part wanted, so
        // the rule in fonteAntiga isn't repeated four times.
        const auto fonte = [perfil](const char *campo, const char *prefixo, bool grupo) {
            // Captures by copy. The copied pointers refer to the string literals passed below, so
            // they stay valid as long as the program runs.
            return [=](ExecucaoRegistroSim &, const RegistroSim &r) {
                const FonteSim f = fonteAntiga(perfil, r, campo, prefixo);
                return QVariant(grupo ? f.grupo : f.especificacao);
            };
        };
        elemento::acrescenta(
            d.elementos,
            {elemento::texto(QStringLiteral("MF_GRUPO_ORI"), fonte("DFTFONTECREDITO", "ORI", true)),
             elemento::texto(QStringLiteral("MF_ESPECIFICA_ORI"), fonte("DFTFONTECREDITO", "ORI", false)),
             elemento::texto(QStringLiteral("MF_GRUPO_DEST"), fonte("DFTFONTEDEBITO", "DEST", true)),
             elemento::texto(QStringLiteral("MF_ESPECIFICA_DEST"), fonte("DFTFONTEDEBITO", "DEST", false))});
    }
    elemento::acrescenta(
        d.elementos,
        {elemento::valor(QStringLiteral("MF_VALOR"), QStringLiteral("DFTVALOR")),
         elemento::linha(FormaLinhaSim::Bruto,
                         [](ExecucaoRegistroSim &e, const RegistroSim &) {
                             // Year and month are joined as text, not added as numbers: "2016" and
                             // "03" give 201603.
                             return QVariant(e.contexto().anoCompetencia() + e.contexto().mesCompetencia());
                         }),
         elemento::competencia(QStringLiteral("MF_COMPETENCIA")),
         // "F" when the origin source's budget element of the same line came
         // as a new source, in any competence.
         elemento::gravado(elemento::texto(
             QStringLiteral("TPENVIO"),
             [](ExecucaoRegistroSim &e, const RegistroSim &r) {
                 // IS NOT DISTINCT FROM treats two nulls as equal, where a plain equals sign would
                 // never match them; a budget line with an empty part can still be found. The
                 // values come from MF columns, which is why this element stands after the
                 // appropriation and the sources.
                 const QVariantList &envio = e.procura(
                     QStringLiteral("SELECT FIRST 1 TPENVIO FROM SIM_EP2004 WHERE EP_CODIGO_ORGAO IS NOT DISTINCT FROM "
                                    ":ORGAO AND EP_CODIGO_UNIDADE IS NOT DISTINCT FROM :UNIDADE AND EP_CODIGO_PA IS "
                                    "NOT DISTINCT FROM :PA AND EP_NUMERO_PA IS NOT DISTINCT FROM :NUMERO AND "
                                    "EP_ELEMENTO IS NOT DISTINCT FROM :ELEMENTO AND EP_GRUPO_FONTE IS NOT DISTINCT "
                                    "FROM :GRUPO AND EP_ESPECIFICA_FONTE IS NOT DISTINCT FROM :ESPEC"),
                     {{QStringLiteral("ORGAO"), r.text(QStringLiteral("MF_CODIGO_ORGAO"))},
                      {QStringLiteral("UNIDADE"), r.text(QStringLiteral("MF_CODIGO_UNIDADE"))},
                      {QStringLiteral("PA"), r.text(QStringLiteral("MF_CODIGO_PA"))},
                      {QStringLiteral("NUMERO"), r.text(QStringLiteral("MF_NUMERO_PA"))},
                      {QStringLiteral("ELEMENTO"), r.text(QStringLiteral("MF_ELEMENTO"))},
                      {QStringLiteral("GRUPO"), r.text(QStringLiteral("MF_GRUPO_ORI"))},
                      {QStringLiteral("ESPEC"), r.text(QStringLiteral("MF_ESPECIFICA_ORI"))}});
                 // Finding no element and finding one with another kind of send both give "M";
                 // just a stored "F" is passed on.
                 return QVariant(!envio.isEmpty() && envio.first().toString() == QLatin1String("F")
                                     ? QStringLiteral("F")
                                     : QStringLiteral("M"));
             }))});
    if (porGoverno)
        d.elementos.push_back(elemento::governo());
    else
        // A unit sent on its own keeps only the movements into a source of the
        // month's elements; the others' sequence numbers stay unused.
        d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
            // Such movements are kept without looking at the unit, which also spares the query.
            if (r.text(QStringLiteral("MF_TIPO_MOD")) == QLatin1String("2"))
                return true;
            const QVariantList &unidade =
                e.procura(QStringLiteral("SELECT UNDSIMINDIVIDUAL FROM UNIDADEORCAMENTARIA "
                                         "WHERE UNDCODORGAO = :ORGAO AND UNDCODIGO = :UNIDADE"),
                          {{QStringLiteral("ORGAO"), r.text(QStringLiteral("MF_CODIGO_ORGAO"))},
                           {QStringLiteral("UNIDADE"), r.text(QStringLiteral("MF_CODIGO_UNIDADE"))}});
            // The movement is held back only when the flag is exactly 2. A unit that isn't
            // registered or has a null flag keeps its movements, so incomplete registry data
            // doesn't make them disappear.
            return unidade.isEmpty() || unidade.first().isNull() || unidade.first().toInt() != 2;
        };
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &c,
                           const QString &mensagem, int sequencia) -> std::optional<AchadoSim> {
        // Joined as "type-organ": a movement of type 2 in organ 05 is shown as 2-05.
        const QString tipoOrgao =
            TextoColunaSim(c, QStringLiteral("MF_TIPO_MOD")) + u'-' + TextoColunaSim(c, QStringLiteral("MF_CODIGO_ORGAO"));
        // The movement has no credit detail: its appropriation identifies it.
        const QString dotacao = o.text(QStringLiteral("DFTDOTACAO"));
        // Follows the pattern of the 701 handler, including its wording, but identifies the line
        // by its appropriation.
        switch (ClassificaRecusaSim(mensagem)) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{Erro, QStringLiteral("Abertura de Créditos"), QStringLiteral("Unidades"), QString(),
                             QStringLiteral("Registro detalhe não localizado na Tabela Mestre"), tipoOrgao, dotacao,
                             sequencia};
        // A repeated key is shown by the movement's sequence of the day, which is the part the
        // user can compare.
        case RecusaSim::ChavePrimaria:
            return AchadoSim{Erro, QStringLiteral("Abertura de Créditos"), QStringLiteral("Abertura de Créditos"),
                             QString(), QStringLiteral("Sequencial repetido para esta abertura"),
                             TextoColunaSim(c, QStringLiteral("MF_SEQ_DIA_MOD")), dotacao, sequencia};
        case RecusaSim::Outra:
            break;
        }
        // For an unclassified refusal the type and organ fill both identifying places and the
        // appropriation isn't shown.
        return AchadoSim{Erro, QStringLiteral("Abertura de Créditos"), QStringLiteral("Unidades"), QString(), mensagem,
                         tipoOrgao, tipoOrgao, sequencia};
    };
    return d;
}

}

// Exchanges the two letters, because the registry and the SIM row use "E" and "X" the other way
// round. "X" becomes "E", "E" becomes "X", and anything else, such as "S" or an empty type, passes
// unchanged. Applying it twice gives back the original, so a value already converted must not go
// through it again.
QString TipoCreditoSim(const QString &cadTipo)
{
    if (cadTipo == QLatin1String("X"))
        return QStringLiteral("E");
    if (cadTipo == QLatin1String("E"))
        return QStringLiteral("X");
    return cadTipo;
}

namespace {
// The budget line of a credit's kinds (<KK>_CODIGO_ORGAO ... <KK>_ELEMENTO) as stored, quoted.
std::vector<ElementoSim> dotacaoLida(const QString &prefixo)
{
    std::vector<ElementoSim> r;
    // The suffix list is shared, so the columns read back follow its order. Prefix "CA" gives
    // names from CA_CODIGO_ORGAO to CA_ELEMENTO.
    for (const char *sufixo : SufixosDotacaoSim)
        r.push_back(elemento::lido(prefixo + QString::fromLatin1(sufixo)));
    return r;
}
} // namespace

DescricaoRegistroSim HistoricoAberturaCreditosCA701(int exercicio)
{
    using F = FormaLinhaSim;
    // Here values are read back from stored rows instead of being computed from decree lines, so
    // the form given with each column decides how it's written: raw, as text or as an amount.
    std::vector<ElementoSim> layout = elemento::lidos({{"CA_EXERCICIO", F::Bruto},
                                                       {"CA_DATA_ABERTURA", F::Bruto},
                                                       {"CA_SEQ_DIA_ABERTURA", F::Bruto}});
    elemento::acrescenta(layout, dotacaoLida(QStringLiteral("CA")));
    // The limit is the same as in descricaoCA701: an exercise before 2015 has no source in its
    // line, and 2015 is the first with both columns.
    if (exercicio >= 2015)
        elemento::acrescenta(layout, elemento::lidos({{"CA_GRUPO_FONTE", F::Texto}, {"CA_ESPECIFICA_FONTE", F::Texto}}));
    elemento::acrescenta(layout, elemento::lidos({{"CA_DATA_REFERENCIA", F::Bruto},
                                                  {"CA_NUMERO_LEI", F::Texto},
                                                  {"CA_NUMERO_DECRETO", F::Texto},
                                                  {"CA_TIPO_CREDITO", F::Texto},
                                                  {"CA_FONTE", F::Texto},
                                                  {"CA_VALOR_SUPERAVITE", F::Valor},
                                                  {"CA_VALOR_EXCESSO", F::Valor},
                                                  {"CA_VALOR_OPE_FINAN", F::Valor},
                                                  {"CA_VALOR_ANULACAO", F::Valor}}));
    // The base is the per-governo description for any exercise; what varies by year is confined to
    // the layout passed in. The layout is moved, so it can't be used after this call.
    return ReescritaSim(RegistroAberturaCreditosCA701(), InicioLinhaSim::Municipio, std::move(layout));
}

DescricaoRegistroSim HistoricoFontesAnulacaoFA702(int exercicio)
{
    using F = FormaLinhaSim;
    std::vector<ElementoSim> layout = elemento::lidos({{"FA_EXERCICIO", F::Bruto},
                                                       {"FA_DATA_ABERTURA", F::Bruto},
                                                       {"FA_SEQ_DIA_ABERTURA", F::Bruto}});
    elemento::acrescenta(layout, dotacaoLida(QStringLiteral("FA")));
    if (exercicio >= 2015)
        elemento::acrescenta(layout, elemento::lidos({{"FA_GRUPO_FONTE", F::Texto}, {"FA_ESPECIFICA_FONTE", F::Texto}}));
    elemento::acrescenta(layout, elemento::lidos({{"FA_VALOR_ANULACAO", F::Valor}}));
    // A second test of the year instead of one block, because the amount stands between the source
    // columns and the reference month.
    if (exercicio >= 2015)
        elemento::acrescenta(layout, elemento::lidos({{"FA_DATA_REFERENCIA", F::Bruto}}));
    // The rewriting starts from the 702 description with sources, while the columns come from the
    // layout built above, so an exercise before 2015 still gets its shorter line.
    return ReescritaSim(RegistroFontesAnulacaoFA702(), InicioLinhaSim::Municipio, std::move(layout));
}

DescricaoRegistroSim HistoricoMovimentacaoFontesMF705()
{
    using F = FormaLinhaSim;
    // The movement type is read back as stored. It isn't worked out again, so later changes in
    // SIM_EP2004 don't alter a rewritten line.
    std::vector<ElementoSim> layout = elemento::lidos({{"MF_EXERCICIO", F::Bruto},
                                                       {"MF_DATA_MOD", F::Bruto},
                                                       {"MF_SEQ_DIA_MOD", F::Bruto},
                                                       {"MF_TIPO_MOD", F::Texto}});
    elemento::acrescenta(layout, dotacaoLida(QStringLiteral("MF")));
    elemento::acrescenta(layout, elemento::lidos({{"MF_GRUPO_ORI", F::Texto},
                                                  {"MF_ESPECIFICA_ORI", F::Texto},
                                                  {"MF_GRUPO_DEST", F::Texto},
                                                  {"MF_ESPECIFICA_DEST", F::Texto},
                                                  {"MF_VALOR", F::Valor}}));
    // The window's competence, whatever the row holds.
    layout.push_back(elemento::linha(F::Bruto, [](ExecucaoRegistroSim &e, const RegistroSim &) {
        return QVariant(e.contexto().anoCompetencia() + e.contexto().mesCompetencia());
    }));
    // The base is copied into a local object that can be adjusted; the shared description returned
    // by RegistroMovimentacaoFontesMF705 stays unchanged.
    DescricaoRegistroSim d =
        ReescritaSim(RegistroMovimentacaoFontesMF705(), InicioLinhaSim::Municipio, std::move(layout));
    // The file is registered under 603 like the monthly one; the line is kind 705.
    d.codigoLinha = QStringLiteral("705");
    return d;
}

namespace {
// With porGoverno true the limits at 2015 and 2019 don't apply in this code. The fixed exercise is
// what lets the descriptions built from it be shared by all runs.
const PerfilSim perfilPorGoverno{2023, true};
}

DescricaoRegistroSim DescricaoAberturaCreditosCA701(const PerfilSim &perfil) { return descricaoCA701(perfil); }
DescricaoRegistroSim DescricaoMovimentacaoFontesMF705(const PerfilSim &perfil) { return descricaoMF705(perfil); }
DescricaoRegistroSim DescricaoFontesAnulacaoFA702(const PerfilSim &perfil)
{
    // The layout is set by the function called, not derived from the exercise; a caller has to
    // choose the function that suits its profile.
    return descricaoFA702(perfil, LayoutFA702::Fontes);
}
DescricaoRegistroSim DescricaoFontesAnulacao2011FA702(const PerfilSim &perfil)
{
    return descricaoFA702(perfil, LayoutFA702::Referencia2011);
}
DescricaoRegistroSim DescricaoFontesAnulacaoAnteriorFA702(const PerfilSim &perfil)
{
    return descricaoFA702(perfil, LayoutFA702::Anterior2015);
}

const DescricaoRegistroSim &RegistroAberturaCreditosCA701()
{
    // Built on the first call and kept, which is possible because the profile is constant and
    // values of the run, such as the month, are read from the context when the lambdas execute.
    // Callers receive a reference that stays valid until the program ends.
    static const DescricaoRegistroSim d = descricaoCA701(perfilPorGoverno);
    return d;
}

const DescricaoRegistroSim &RegistroFontesAnulacaoFA702()
{
    static const DescricaoRegistroSim d = descricaoFA702(perfilPorGoverno, LayoutFA702::Fontes);
    return d;
}

const DescricaoRegistroSim &RegistroMovimentacaoFontesMF705()
{
    static const DescricaoRegistroSim d = descricaoMF705(perfilPorGoverno);
    return d;
}

namespace {
// The older window's profile of the competence, at least or at most the era its button names.
PerfilSim perfilAntigo(const SimContexto &ctx, int desde, int ate)
{
    const PerfilSim p = PerfilSim::de(ctx);
    // An exercise outside the range is moved to the nearest limit: 2013 with the range 2015 to
    // 9999 becomes 2015, and 2020 with 0 to 2014 becomes 2014. This keeps a button's layout even
    // when it's used in another era. Just the exercise is carried over from the context's profile.
    return {std::clamp(p.exercicio, desde, ate), false};
}
}

void CA2015Click(SimContexto &ctx, platform::Database &db)
{
    // The per-governo window uses the shared description. The older one needs its own for the
    // exercise, and that temporary lives until ExecutaRegistroSim returns.
    if (ctx.PorGoverno)
        ExecutaRegistroSim(RegistroAberturaCreditosCA701(), ctx, db);
    else
        ExecutaRegistroSim(DescricaoAberturaCreditosCA701(perfilAntigo(ctx, 2015, 9999)), ctx, db);
}
void FA2015Click(SimContexto &ctx, platform::Database &db)
{
    if (ctx.PorGoverno)
        ExecutaRegistroSim(RegistroFontesAnulacaoFA702(), ctx, db);
    else
        ExecutaRegistroSim(DescricaoFontesAnulacaoFA702(perfilAntigo(ctx, 2015, 9999)), ctx, db);
}
void B701Click(SimContexto &ctx, platform::Database &db)
{
    // The upper limit of 2014 makes anterior2015 true for this button, which selects block "B" and
    // the form without sources. The flag for the per-governo window isn't consulted.
    ExecutaRegistroSim(DescricaoAberturaCreditosCA701(perfilAntigo(ctx, 0, 2014)), ctx, db);
}
void B702Click(SimContexto &ctx, platform::Database &db)
{
    // Profile and layout have to agree here: the limit of 2014 goes with the layout that takes the
    // line's own day sequence.
    ExecutaRegistroSim(DescricaoFontesAnulacaoAnteriorFA702(perfilAntigo(ctx, 0, 2014)), ctx, db);
}
void FA2011Click(SimContexto &ctx, platform::Database &db)
{
    // The range 0 to 9999 leaves a normal exercise as it is, because this layout is fixed by the
    // function called and not by the year.
    ExecutaRegistroSim(DescricaoFontesAnulacao2011FA702(perfilAntigo(ctx, 0, 9999)), ctx, db);
}
void MF2015Click(SimContexto &ctx, platform::Database &db)
{
    // For the older window the lower limit is 2015, so exercises 2015 to 2018 take group and
    // detail from the source registry and later ones split the code.
    if (ctx.PorGoverno)
        ExecutaRegistroSim(RegistroMovimentacaoFontesMF705(), ctx, db);
    else
        ExecutaRegistroSim(DescricaoMovimentacaoFontesMF705(perfilAntigo(ctx, 2015, 9999)), ctx, db);
}

void RegistraEscritoresCreditos(RegistroEscritoresSim &registro)
{
    // The name must be exactly that of the button, since the runs find the writer by it. The last
    // argument tells which windows offer the entry; these routines serve both kinds because they
    // test PorGoverno themselves.
    registro.registra(QStringLiteral("CA2015"), CA2015Click, JanelasSimTodas);
    registro.registra(QStringLiteral("FA2015"), FA2015Click, JanelasSimTodas);
    // The older window's forms without sources.
    registro.registra(QStringLiteral("B701"), B701Click, JanelaSimAntiga);
    // Limited to the older window: B702Click builds an older-window profile without testing
    // PorGoverno, so it has no per-governo form to offer.
    registro.registra(QStringLiteral("B702"), B702Click, JanelaSimAntiga);
    registro.registra(QStringLiteral("FA2011"), FA2011Click, JanelaSimAntiga);
    registro.registra(QStringLiteral("MF2015"), MF2015Click, JanelasSimTodas);
}
