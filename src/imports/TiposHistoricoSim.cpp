/*
 * Builds the list of record kinds that the SIM history import reads, and the order of its steps.
 * Each kind starts from the description its writer uses: LayoutLeituraSim turns the writer's
 * elements into reading fields, a PerfilLeituraSim changes single fields by their position, and
 * tipoDe joins both to the table, title and step. The functions for each stretch then adjust the
 * finished kind, so whatever they override must be set after tipoDe has run.
 * OrdemPassosHistoricoSim comes last and points into the finished vector of kinds, which must stay
 * alive and unchanged while the steps are in use.
 */
#include "ImportacaoHistoricoSim.h"

#include "ImportacaoHistoricoSimInterno.h"

#include "platform/Database.h"
#include "sim/blocks/SimOrcamento.h"
#include "sim/blocks/balancetes/ArquivoBD302Sim.h"
#include "sim/blocks/balancetes/BalanceteContabilSim.h"
#include "sim/blocks/balancetes/BalancetesSim.h"
#include "sim/blocks/balancetes/SaldosReceitaExtraSim.h"
#include "sim/blocks/cadastro/CadastroSim.h"
#include "sim/blocks/cadastro/ContasSim.h"
#include "sim/blocks/despesa/AnulacoesEstornosSim.h"
#include "sim/blocks/despesa/DeducoesPagamentoSim.h"
#include "sim/blocks/despesa/DespesasExtraSim.h"
#include "sim/blocks/despesa/DocumentosPagamentoSim.h"
#include "sim/blocks/despesa/EmpenhosSim.h"
#include "sim/blocks/despesa/LiquidacoesSim.h"
#include "sim/blocks/despesa/NotasFiscaisSim.h"
#include "sim/blocks/despesa/NotasPagamentoSim.h"
#include "sim/blocks/licitacao/LicitacaoSim.h"
#include "sim/blocks/obras/ObrasSim.h"
#include "sim/blocks/receita/AnulacoesReceitaSim.h"
#include "sim/blocks/receita/DiariasSim.h"
#include "sim/blocks/receita/ReceitaExtraSim.h"
#include "sim/blocks/receita/TaloesReceitaSim.h"
#include "sim/blocks/receita/TransferenciasSim.h"
#include "sim/blocks/SimCreditos.h"
#include "sim/blocks/SimRemanejamentos.h"
#include "sim/tools/ImportacaoFolhaSim.h"
#include "sim/core/SimContexto.h"

#include <QDate>

// The history import's kinds: each writer's reading layout and the kinds of
// every stretch of the run.
using importacao_historico::s;
using importacao_historico::soNumeros;

namespace {

// The forms whose field is read as text. LayoutLeituraSim asks this first, so a form listed here
// never reaches the decimal or integer branch, and its width comes from the table's column.
bool formaTexto(FormaLinhaSim forma)
{
    switch (forma) {
    case FormaLinhaSim::Texto:
    case FormaLinhaSim::Limpo:
    case FormaLinhaSim::TextoAparado:
    case FormaLinhaSim::TextoComplemento:
        return true;
    default:
        return false;
    }
}

// The amount forms, all read as a Decimal of width 0. A form that is neither here nor in
// formaTexto falls through to formatoNumerico.
bool formaValor(FormaLinhaSim forma)
{
    return forma == FormaLinhaSim::Valor || forma == FormaLinhaSim::Centavos
        || forma == FormaLinhaSim::CentavosPositivos;
}

// The width is the size of the table's column. A column missing from the map, or an empty column
// name, gives width 0, which DefinicaoCamposSim writes as a field with no width at all.
platform::CsvField textoDaColuna(const QHash<QString, TipoColunaSim> &colunas, const QString &coluna)
{
    const auto t = colunas.constFind(coluna);
    return {platform::CsvType::Text, t == colunas.cend() ? 0 : t->caracteres};
}

// An unquoted number: where its column holds a date, a day or a month, so
// that a date that is none is refused.
platform::CsvType formatoNumerico(const QString &coluna)
{
    // The test is on the column's name, anywhere in it and case sensitive: TR_DATA_TALAO is read
    // as a day or month, IF_SEQ_ITEM as an integer. A date column whose name lacks DATA would need
    // a format in the profile.
    return coluna.contains(QLatin1String("DATA")) ? platform::CsvType::DayOrMonth : platform::CsvType::Integer;
}

} // namespace

// --- Reading layouts -------------------------------------------------------------

std::vector<CampoImportacaoSim> LayoutLeituraSim(const DescricaoRegistroSim &d,
                                                 const QHash<QString, TipoColunaSim> &colunas,
                                                 const PerfilLeituraSim &perfil)
{
    // One entry per field of the line, in the line's order. The index plus one is the position the
    // profiles speak of, so the order of the pushes below is part of the contract.
    std::vector<CampoImportacaoSim> campos;
    // The line's start: the record code and the municipality, staged by the
    // kind's header elements (or under the kind's prefix when it has none).
    QString colunaCodigo = d.arquivo.prefixo + s("_TIPO_DOCUMENTO");
    QString colunaMunicipio = d.arquivo.prefixo + s("_CODIGO_MUNICIPIO");
    // First pass: only the elements that stand outside the line (Fora) are looked at, because they
    // name the columns in which the line's first fields are staged. If several match, the last one
    // wins.
    for (const ElementoSim &e : d.elementos) {
        if (e.forma != FormaLinhaSim::Fora)
            continue;
        // The record code is recognised by its value: in a file of code 503, a Fora element fixed
        // at "503" names the code's column. The comparison uses the writer's own code, so callers
        // that replace t.tipo.codigo must do so after the layout is built.
        if (e.fonte == FonteElementoSim::Fixo && e.fixo.toString() == d.arquivo.codigo)
            colunaCodigo = e.coluna;
        else if (e.fonte == FonteElementoSim::Municipio)
            colunaMunicipio = e.coluna;
    }
    // These pushes shift every later position. With both code and municipality the first element
    // of the body is field 3, with the code alone it is field 2, and with neither it is field 1.
    if (d.inicioLinha != InicioLinhaSim::Nada)
        campos.push_back({colunaCodigo, textoDaColuna(colunas, colunaCodigo)});
    if (d.inicioLinha == InicioLinhaSim::Municipio || d.inicioLinha == InicioLinhaSim::CnpjEntidade)
        campos.push_back({colunaMunicipio, textoDaColuna(colunas, colunaMunicipio)});
    for (const ElementoSim &e : d.elementos) {
        if (e.forma == FormaLinhaSim::Fora)
            continue;
        // Counted from the fields already pushed, so an element outside the line takes no
        // position. Profiles must therefore count the fields of the line, code and municipality
        // included, and not the writer's elements.
        const int posicao = int(campos.size()) + 1;
        // The profile's column replaces the element's before the format is chosen, so width and
        // date test follow the new column. An empty name is a valid replacement: the field keeps
        // its place in the line, and the positions after it do not move.
        const auto porPerfil = perfil.colunas.find(posicao);
        const QString coluna = porPerfil != perfil.colunas.end() ? porPerfil->second : e.coluna;
        platform::CsvField formato;
        // A fixed element counts as text when its value is a string, whatever its form. A fixed
        // number goes on to the tests below and is read as a decimal or an integer.
        if (formaTexto(e.forma)
            || (e.fonte == FonteElementoSim::Fixo && e.fixo.typeId() == QMetaType::QString))
            formato = textoDaColuna(colunas, coluna);
        else if (formaValor(e.forma))
            formato = {platform::CsvType::Decimal, 0};
        else
            formato = {formatoNumerico(coluna), 0};
        campos.push_back({coluna, formato});
    }
    // Formats given by the profile come last and win over whatever the form and the column
    // suggested. Positions outside the line are ignored, so a profile entry past the last field
    // has no effect.
    for (const auto &[posicao, formato] : perfil.formatos)
        if (posicao >= 1 && posicao <= int(campos.size()))
            campos[std::size_t(posicao - 1)].formato = formato;
    return campos;
}

// Writes the layout as a comma-separated definition: text of known width as ":$n", decimals as
// ":&", the rest as ":%". A text of 15, a decimal and an integer in a row give "C1:$15,C2:&,C3:%".
QString DefinicaoCamposSim(const std::vector<CampoImportacaoSim> &campos, const PerfilLeituraSim &perfil)
{
    QStringList partes;
    int numero = 0;
    for (std::size_t i = 0; i < campos.size(); ++i) {
        const int posicao = int(i) + 1;
        const auto nome = perfil.nomes.find(posicao);
        // The counter moves only for fields without a name of their own, so a named field uses up
        // no number. For NE, fields 16 to 18 are GF, EF and TF, and field 19 is then C16, not C19.
        QString parte = nome != perfil.nomes.end() ? nome->second : QStringLiteral("C%1").arg(++numero);
        const platform::CsvField &f = campos[i].formato;
        switch (f.type) {
        case platform::CsvType::Text:
            if (f.width > 0)
                parte += QStringLiteral(":$%1").arg(f.width);
            break;
        case platform::CsvType::Decimal:
            parte += QStringLiteral(":&");
            break;
        // Integers and days or months share one mark here; the difference between them lives only
        // in the layout's own format.
        default:
            parte += QStringLiteral(":%");
            break;
        }
        partes << parte;
    }
    return partes.join(u',');
}

// --- Kinds -------------------------------------------------------------------------

namespace {

// The common start of the kinds built from a writer. The column types are read from the database
// for the writer's table, so that table decides the text widths. An empty tpEnvio leaves the kind
// without a TPENVIO value. Register settings begin as the writer's block and order, and callers
// overwrite them where the history uses others.
TipoHistoricoSim tipoDe(platform::Database &db, const DescricaoRegistroSim &escritor, const QString &titulo,
                        const QString &passo, const QString &tpEnvio, PerfilLeituraSim perfil = {})
{
    TipoHistoricoSim t;
    // The profile is moved into the kind first and used from there; the parameter is empty
    // afterwards, so the layout below must read t.perfil.
    t.perfil = std::move(perfil);
    t.tipo.prefixo = escritor.arquivo.prefixo;
    t.tipo.extensao = escritor.arquivo.extensao;
    t.tipo.codigo = escritor.arquivo.codigo;
    t.tipo.tabela = escritor.tabela;
    t.tipo.titulo = titulo;
    t.tipo.passo = passo;
    t.tipo.nome = escritor.arquivo.nome;
    t.tipo.colunaCompetencia = escritor.colunaCompetencia;
    t.tipo.tpEnvio = tpEnvio;
    t.tipo.textoVazio = true;
    // The layout is fixed at this moment. A later change to the profile's columns or formats does
    // not reach t.tipo.campos and must be made there too, as divideRubrica does; the profile's
    // names are read only by DefinicaoCamposSim and may still be set afterwards.
    t.tipo.campos = LayoutLeituraSim(escritor, TiposColunasSim(db, escritor.tabela), t.perfil);
    t.tipo.camposNaoLidos = t.perfil.naoLidos;
    t.bloco = escritor.arquivo.bloco;
    t.ordem = escritor.arquivo.ordem;
    return t;
}

// The balances' register rows sit in block "B" under the orders of the
// monthly SIM before the per-governo layout.
void registroDoBalanco(TipoHistoricoSim &t, const char *ordem, const char *coluna)
{
    // Replaces the block and order that tipoDe copied from the writer, so it has to be called
    // after it. The column given is the one summed for the register row.
    t.bloco = s("B");
    t.ordem = s(ordem);
    t.colunaSomatorio = s(coluna);
}

} // namespace

// The way in for other sources to the builder used here, so that a kind made elsewhere gets the
// same layout rules and defaults.
TipoHistoricoSim TipoHistoricoDeEscritorSim(platform::Database &db, const DescricaoRegistroSim &escritor,
                                            const QString &titulo, const QString &passo, const QString &tpEnvio,
                                            PerfilLeituraSim perfil)
{
    return tipoDe(db, escritor, titulo, passo, tpEnvio, std::move(perfil));
}

namespace {

// What the document kinds read otherwise than their writers' lines: NE's
// source fields and transfer code are named GF, EF and TF; NF's protocol and
// electronic key are texts (a 44-digit key is no number); IF's item sequence
// (read whole, four characters) and unit value, and CP's cheque, have their
// columns; XD's creditor (C17) is not read.
PerfilLeituraSim PerfilDocumentoHistoricoSim(const QString &prefixo)
{
    // Positions are those of the line, counted from 1. A prefix with no branch gets an empty
    // profile, which leaves the writer's layout as it is.
    PerfilLeituraSim p;
    if (prefixo == QLatin1String("NE"))
        p.nomes = {{16, s("GF")}, {17, s("EF")}, {18, s("TF")}};
    else if (prefixo == QLatin1String("NF"))
        p.formatos = {{26, {platform::CsvType::Text, 60}}, {27, {platform::CsvType::Text, 60}}};
    else if (prefixo == QLatin1String("IF")) {
        // Both fields need a column and a format: the column says where the value is stored, the
        // format stops the writer's form from deciding how it is read. The four characters of
        // field 11 are cut to three later, by the kind's ajusta.
        p.colunas = {{11, s("IF_SEQ_ITEM")}, {15, s("IF_VALOR_UNITARIO")}};
        p.formatos = {{11, {platform::CsvType::Text, 4}}, {15, {platform::CsvType::Decimal, 0}}};
    } else if (prefixo == QLatin1String("CP"))
        p.colunas = {{13, s("CP_CHEQUE")}};
    else if (prefixo == QLatin1String("XD"))
        p.colunas = {{17, QString()}};
    return p;
}

} // namespace

namespace {

// C6 of the revenue balance, receipts and annulments: the rubric (12 characters) and its
// complement (3).
void divideRubrica(TipoHistoricoSim &t, const QString &prefixo)
{
    // Needs a kind that already has its layout, with at least six fields: position 6 is index 5.
    // The format is written both to the profile and to the built field so that the two agree. It
    // also takes the kind's ajusta, replacing one set before.
    t.perfil.formatos[6] = {platform::CsvType::Text, 15};
    t.tipo.campos[5].formato = t.perfil.formatos[6];
    const QString complemento = prefixo + s("_CD_RUBRICA_COM");
    t.ajusta = [complemento](RegistroImportacaoSim &r) {
        // The whole rubric is kept in a local value before field 6 is overwritten, since the
        // complement is cut from the same text. "123456789012345" stores "123456789012" and "345";
        // a rubric of 12 characters or fewer gives an empty complement.
        const QString rubrica = r.texto(6);
        r.define(6, rubrica.left(12));
        r.acrescenta(complemento, rubrica.mid(12, 3));
    };
}

} // namespace

// The registry kinds GE, CB, XC, UG and OD, then the balances BR, BD, RX and DX. The registry
// writers take the PerfilSim, the balance writers the SimContexto; both are filled from the same
// competence and must carry the same year.
std::vector<TipoHistoricoSim> TiposCadastroBalancoHistoricoSim(platform::Database &db, const QString &competencia)
{
    // The competence is the month and the year in six digits, so "032015" gives 2015. Text that
    // holds no number there gives year 0, as nothing is checked here.
    const PerfilSim perfil{competencia.mid(2, 4).toInt(), true};
    SimContexto sim;
    sim.Competencia = competencia;
    sim.Exercicio = perfil.exercicio;
    sim.PorGoverno = true;
    sim.TipoEnvioSim = s("M");

    std::vector<TipoHistoricoSim> tipos;
    const QString I = s("I");
    // The managing unit's code is declared a decimal (stored whole).
    PerfilLeituraSim gestores;
    gestores.formatos = {{4, {platform::CsvType::Decimal, 0}}};
    tipos.push_back(
        tipoDe(db, DescricaoGestoresGE101(perfil), s("Importando Gestores GE-101"), s("8/66"), I, gestores));
    tipos.push_back(tipoDe(db, DescricaoContasBancariasCB106(perfil), s("Importando Contas Bancárias  CB-106"),
                           s("9/66"), I));
    tipos.push_back(tipoDe(db, DescricaoContasExtrasXC107(perfil), s("Importando Contas Extras  XC-1076"),
                           s("10/66"), I));
    tipos.push_back(tipoDe(db, DescricaoUnidadesGestorasUG108(perfil), s("Importando Unidades Gestoras UG108"),
                           s("10/66"), I));
    tipos.push_back(tipoDe(db, DescricaoOrdenadoresOD109(perfil), s("Importando Ordenadores OD-109"), s("11/66"), I));

    // The source fields of the balances are named GF and EF; the revenue's
    // sixth field is the rubric whatever the writer joins to it.
    PerfilLeituraSim fontes;
    // The two names use up no number, so the field after them, the ninth, is C7 in the definition.
    fontes.nomes = {{7, s("GF")}, {8, s("EF")}};
    fontes.colunas = {{6, s("BR_CODIGO_RUBRICA")}};
    TipoHistoricoSim br = tipoDe(db, DescricaoBalanceteReceitaBR301(sim), s("Balancete da Receita Orçamentária BR-301"),
                                 s("12/66"), s("M"), fontes);
    registroDoBalanco(br, "14", "BR_ARECADADO_MES");
    // Works with the column set in the profile above: field 6 goes to BR_CODIGO_RUBRICA with 12
    // characters, and the remaining three to BR_CD_RUBRICA_COM.
    divideRubrica(br, s("BR"));
    tipos.push_back(std::move(br));

    PerfilLeituraSim fontesBD;
    fontesBD.nomes = {{13, s("GF")}, {14, s("EF")}};
    TipoHistoricoSim bd = tipoDe(db, DescricaoArquivoBD302(sim), s("Balancete da Despesa Orçamentária BD-302"),
                                 s("13/66"), s("M"), fontesBD);
    registroDoBalanco(bd, "15 Empenhado", "BD_EMPENHADO_MES");
    // The further register rows of the same file, each with its own order and summed column. The
    // last member is a condition on the rows summed, empty here because every row of the
    // competence counts; TotaisCreditosAdicionaisSim shows it filled.
    bd.totais = {{s("16 Liquidado"), s("BD_LIQUIDADO_MES"), true, QString()},
                 {s("17 Pago"), s("BD_PAGO_MES"), true, QString()},
                 {s("18 Suplementado"), s("BD_SUPLEMENTADO_MES"), false, QString()},
                 {s("19 Dot. Anulada"), s("BD_ANULADO_MES"), false, QString()}};
    tipos.push_back(std::move(bd));

    TipoHistoricoSim rx = tipoDe(db, DescricaoBalanceteReceitaExtraRX303(sim),
                                 s("Balancete da Receita ExtraOrçamentária RX-303"), s("14/66"), QString());
    registroDoBalanco(rx, "21", "RX_ARRECADA_MES");
    tipos.push_back(std::move(rx));
    TipoHistoricoSim dx = tipoDe(db, DescricaoBalanceteDespesaExtraDX304(sim),
                                 s("Balancete da Despesa ExtraOrçamentária DX-304"), s("14/66"), QString());
    registroDoBalanco(dx, "22", "DX_PAGO_MES");
    tipos.push_back(std::move(dx));
    return tipos;
}

// Returns an ajusta that gives each record a code of its own. The database is held by pointer and
// must outlive the returned function. Table and column are set into the statement's text, as names
// cannot be bound, so they must be names from the code.
std::function<void(RegistroImportacaoSim &)> CodigosAbaixoHistoricoSim(platform::Database &db, const QString &tabela,
                                                                       const QString &coluna)
{
    // The counter sits behind a shared pointer because a std::function may be copied: all copies
    // then go on counting from the same value instead of handing out the same codes again.
    auto proximo = std::make_shared<std::optional<int>>();
    return [banco = &db, tabela, coluna, proximo](RegistroImportacaoSim &r) {
        // The lowest code is looked up at the first record, not when the kind is built, so a file
        // without records runs no query. Later records only count down from there.
        if (!*proximo) {
            auto q = banco->query(QStringLiteral("SELECT MIN(%1) FROM %2").arg(coluna, tabela));
            q.exec();
            // MIN over an empty table is NULL and counts as 0. With a lowest code of -4 the first
            // record gets -5 and the next -6; with a lowest code of 12, or no row, the count
            // begins at -1, because positive codes are left aside.
            const int menor = q.next() && !q.value(0).isNull() ? q.value(0).toInt() : 0;
            *proximo = std::min(menor, 0) - 1;
        }
        r.acrescenta(coluna, **proximo);
        --**proximo;
    };
}

// The expenditure documents, NE to XE, built from one table of writers and texts. What differs
// from kind to kind is either a column of that table or a test on the prefix in the loop; a new
// document needs its row here and its step in OrdemPassosHistoricoSim.
std::vector<TipoHistoricoSim> TiposDocumentosHistoricoSim(platform::Database &db, const QString &competencia)
{
    const PerfilSim perfil{competencia.mid(2, 4).toInt(), true};
    struct Documento {
        // A pointer to the function that describes the writer, called once per kind with the
        // profile of the competence's year.
        DescricaoRegistroSim (*escritor)(const PerfilSim &);
        const char *titulo;
        const char *passo;
        const char *nome;
        const char *somatorio;   // "" : none
    };
    const Documento documentos[] = {
        {DescricaoEmpenhosNE601, "Empenhos NE-601", "27/66", "NOTAS DE EMPENHOS", "NE_VALOR_EMPENHO"},
        {DescricaoLiquidacoesLQ612, "Liquidações LQ-612", "28/66", "LIQUIDAÇÕES", "LQ_VALOR_LIQUIDADO"},
        {DescricaoNotasFiscaisNF602, "Notas Fiscais NF-602", "29/66", "NOTAS FISCAIS", "NF_VALOR_BRUTO_NOTA"},
        {DescricaoItensNotasFiscaisIF603, "Ítens das Notas Fiscais IF-603", "30/66", "ITENS DE NOTAS FISCAIS",
         "IF_VALOR_TOTAL"},
        {DescricaoNotasPagamentoNP604, "Notas de Pagamento NP-6042", "31/66", "NOTAS DE PAGAMNETO", "NP_VALOR_NOTA"},
        {DescricaoFolhasPF613, "Notas de Pagamento de Folha PF-613", "32/66", "PAGAMENTO DE FOLHAS", "PF_VALOR_FOLHA"},
        {DescricaoChequesCP605, "Cheques das Notas de Pagamento CP-605", "33/66", "CHEQUES DAS NOTAS DE PAGAMNETO", ""},
        {DescricaoAnulacoesAE606, "Notas de Anulação de Empenhos AE-606", "34/66", "NOTAS DE ANULAÇÃO DE EMPENHOS", ""},
        {DescricaoDeducoesDP609, "Dedução de Notas de pagamento DP-609", "36/66", "DEDUÇÃO DAS NOTAS DE PAGAMNETO", ""},
        {DescricaoEstornosLiquidacaoEL610, "Estorno de Liquidação EL-610", "37/66", "ESTORNO DE LIQUIDAÇÃO", ""},
        {DescricaoEstornosPagamentoEG611, "Estorno de Pagamento EG-611", "38/66", "ESTORNO DE PAGAMENTO", ""},
        {DescricaoDespesasExtraXD614, "Despesa extra XD-614", "39/66", "DESPESAS ESTRA-RÇAMENTÁRIAS",
         "XD_VALOR_DESPESA"},
        {DescricaoEstornosDespesaExtraXE615, "Estorno de Despesa extra XE-615", "39/66",
         "EXTORNO DESPESAS ESTRA-RÇAMENTÁRIAS", ""},
    };
    std::vector<TipoHistoricoSim> tipos;
    for (const Documento &d : documentos) {
        const DescricaoRegistroSim escritor = d.escritor(perfil);
        const bool xe = escritor.arquivo.prefixo == QLatin1String("XE");
        // XE is the one kind of this table that carries a TPENVIO value; the others pass an empty
        // one.
        TipoHistoricoSim t = tipoDe(db, escritor, s(d.titulo), s(d.passo), xe ? s("M") : QString(),
                                    PerfilDocumentoHistoricoSim(escritor.arquivo.prefixo));
        // The register shows the history's own name for the document, in place of the writer's
        // file name copied by tipoDe.
        t.tipo.nome = s(d.nome);
        // The run's competence goes to <KK>_COMPETENCIA: the writers of NP, PF,
        // CP and DP read back by their reference month, a field of the line.
        t.tipo.colunaCompetencia = escritor.arquivo.prefixo + s("_COMPETENCIA");
        t.bloco = s("B");
        t.ordem = s("23");
        t.colunaSomatorio = s(d.somatorio);
        // IF's sequence: characters 2 to 4 ("0001" stores "001").
        if (escritor.arquivo.prefixo == QLatin1String("IF"))
            t.ajusta = [](RegistroImportacaoSim &r) { r.define(11, r.texto(11).mid(1, 3)); };
        // The annulment and reversal files carry no code of their own, which
        // the table's unique key (municipality, exercise, code) needs: an
        // imported row gets the next negative code, below every code stored,
        // so that it meets neither another imported row nor a staged one.
        const QString colunaCodigo = escritor.arquivo.prefixo == QLatin1String("AE")   ? s("AE_CODIGO_ANULACAO")
                                     : escritor.arquivo.prefixo == QLatin1String("EL") ? s("EL_CODIGO_ESTORNO")
                                     : escritor.arquivo.prefixo == QLatin1String("EG") ? s("EG_CODIGO_ESTORNO")
                                                                                       : QString();
        // AE, EL and EG get a counter each, over their own table. IF's ajusta above is not lost,
        // since no prefix meets both tests.
        if (!colunaCodigo.isEmpty())
            t.ajusta = CodigosAbaixoHistoricoSim(db, t.tipo.tabela, colunaCodigo);
        if (escritor.arquivo.prefixo == QLatin1String("LQ")) {
            // The liquidations have two register rows: the full sum under this order and the
            // payroll part, from LQ_VALOR_FOLHA, under "231Folha". Read as text, "23 Total" comes
            // before "231Folha", because a space sorts below a digit.
            t.ordem = s("23 Total");
            t.totais = {{s("231Folha"), s("LQ_VALOR_FOLHA"), true, QString()}};
        }
        tipos.push_back(std::move(t));
    }
    return tipos;
}

namespace {

// The revenue and procurement kinds' register rows: block "B", order "23".
void registroDoDocumento(TipoHistoricoSim &t, const char *nome, const char *coluna)
{
    // Like registroDoBalanco it overwrites what tipoDe set, and it also writes the summed column,
    // even when that is empty. Calls that set another order or sum for the kind must therefore
    // come after it.
    t.tipo.nome = s(nome);
    t.bloco = s("B");
    t.ordem = s("23");
    t.colunaSomatorio = s(coluna);
}

} // namespace

// The receipts and their annulments, budgetary and extra-budgetary, then the procurement kinds. TR
// comes before AT because AT's correction copies organ and unit from the stored receipts.
std::vector<TipoHistoricoSim> TiposReceitaLicitacaoHistoricoSim(platform::Database &db, const QString &competencia)
{
    const int exercicio = competencia.mid(2, 4).toInt();
    const QString ano = competencia.mid(2, 4);
    SimContexto sim;
    sim.Competencia = competencia;
    sim.Exercicio = exercicio;
    sim.PorGoverno = true;
    std::vector<TipoHistoricoSim> tipos;

    // The receipts and annulments: C6 split, the source fields GF and EF; the
    // source complement of the newer line (TR's C21) is not read.
    PerfilLeituraSim fontes;
    fontes.nomes = {{7, s("GF")}, {8, s("EF")}};
    fontes.naoLidos = 1;
    TipoHistoricoSim tr = tipoDe(db, HistoricoTaloesReceitaTR401(exercicio, ano),
                                 s("Talões da Receita Orçamentária TR-401"), s("15/66"), s("M"), fontes);
    tr.tipo.colunaCompetencia = s("TR_COMPETENCIA");
    registroDoDocumento(tr, "Talões de Receita Orçamentária", "TR_VALOR");
    divideRubrica(tr, s("TR"));
    // Takes every line of the file, whatever its first field or number of fields.
    tr.toma = [](const platform::CsvFile &, int) { return true; };
    // The revenue entry of the receipt's number dated in the competence's
    // month (the lowest code when several) gives its organ and unit.
    tr.corrigeAA = [](platform::Database &banco, const QString &comp, int governo) {
        // A subquery with the wanted column left open as %1. It is used three times with the same
        // filter and order, so organ and unit come from the same entry even when several share the
        // receipt's number.
        const QString entrada = s("SELECT FIRST 1 R.%1 FROM RECEITA_ORC R WHERE R.REOTALAO = T.TR_NUMERO_TALAO AND "
                                  "R.REODATARECEITA BETWEEN :INICIO AND :FIM ORDER BY R.REOCOD");
        // First day of the competence's month; the last is found by going one month on and one day
        // back. "022016" gives 1 to 29 February 2016, so month lengths and leap years need no
        // table.
        const QDate inicio(comp.mid(2, 4).toInt(), comp.left(2).toInt(), 1);
        // Only rows whose organ is still 'AA' are touched, so running it again leaves corrected
        // rows alone. The EXISTS is needed: without it a receipt with no entry would get NULL as
        // organ and unit instead of keeping 'AA'.
        banco.exec(s("UPDATE SIM_TR401 T SET TR_CODIGO_ORGAO = (") + entrada.arg(s("REOORGAO"))
                       + s("), TR_CODIGO_UNIDADE = (") + entrada.arg(s("REOUNIDADE"))
                       + s(") WHERE T.TR_COMPETENCIA = :COMP AND T.GOVERNO = :GOV AND T.TR_CODIGO_ORGAO = 'AA' AND "
                           "EXISTS (") + entrada.arg(s("REOCOD")) + u')',
                   {{s("COMP"), comp}, {s("GOV"), governo}, {s("INICIO"), inicio},
                    {s("FIM"), inicio.addMonths(1).addDays(-1)}});
    };
    tipos.push_back(std::move(tr));

    PerfilLeituraSim fontesAT;
    fontesAT.nomes = {{7, s("GF")}, {8, s("EF")}};
    fontesAT.naoLidos = 1;
    TipoHistoricoSim at = tipoDe(db, HistoricoAnulacoesReceitaAT402(exercicio, ano),
                                 s("Anulação Talões da Receita Orçamentária AT-402"), s("16/66"), s("I"), fontesAT);
    at.tipo.colunaCompetencia = s("AT_COMPETENCIA");
    registroDoDocumento(at, "Anualação de Talões de Receita Orçamentária", "AT_VALOR_ANULADO");
    divideRubrica(at, s("AT"));
    at.recusa = RecusaHistoricoSim::MostraForaDeChaves;
    // The receipt of the competence and governo it annuls (the lowest key
    // when several) gives its organ and unit.
    at.corrigeAA = [](platform::Database &banco, const QString &comp, int governo) {
        // Same pattern as for TR, but the source is SIM_TR401 itself. A receipt still marked 'AA'
        // would pass 'AA' on, so the receipts have to be corrected before this runs. The long
        // ORDER BY makes the choice the same each time among receipts of equal number.
        const QString talao = s("SELECT FIRST 1 T.%1 FROM SIM_TR401 T WHERE T.TR_COMPETENCIA = A.AT_COMPETENCIA AND "
                                "T.GOVERNO = A.GOVERNO AND T.TR_NUMERO_TALAO = A.AT_NUMERO_TALAO_ANULADO ORDER BY "
                                "T.TR_EXERCICIO, T.TR_CODIGO_ORGAO, T.TR_CODIGO_UNIDADE, T.TR_CODIGO_RUBRICA, "
                                "T.TR_CD_RUBRICA_COM, T.TR_DATA_TALAO, T.TR_GRUPO_FONTE, T.TR_ESPECIFICA_FONTE");
        banco.exec(s("UPDATE SIM_AT402 A SET AT_CODIGO_ORGAO = (") + talao.arg(s("TR_CODIGO_ORGAO"))
                       + s("), AT_CODIGO_UNIDADE = (") + talao.arg(s("TR_CODIGO_UNIDADE"))
                       + s(") WHERE A.AT_COMPETENCIA = :COMP AND A.GOVERNO = :GOV AND A.AT_CODIGO_ORGAO = 'AA' AND "
                           "EXISTS (") + talao.arg(s("TR_NUMERO_TALAO")) + u')',
                   {{s("COMP"), comp}, {s("GOV"), governo}});
    };
    tipos.push_back(std::move(at));

    // The credit document's number is the line's own (trimmed) element.
    PerfilLeituraSim documento;
    documento.colunas = {{18, s("TX_NUM_DOC_CREDITO")}};
    TipoHistoricoSim tx = tipoDe(db, HistoricoReceitaExtraTX403(), s("Talões da Receita Extra Orçamentária TX-403"),
                                 s("17/66"), QString(), documento);
    tx.tipo.colunaCompetencia = s("TX_COMPETENCIA");
    registroDoDocumento(tx, "TALÕES DE RECEITA EXTRA-ORÇAMENTÁRIA", "TX_VALOR");
    tipos.push_back(std::move(tx));
    TipoHistoricoSim ax = tipoDe(db, HistoricoAnulacoesReceitaExtraAX404(),
                                 s("Anulação Talões da Receita Extra Orçamentária AX-404"), s("18/66"), QString());
    ax.tipo.colunaCompetencia = s("AX_COMPETENCIA");
    registroDoDocumento(ax, "TALÕES DE RECEITA EXTRA-ORÇAMENTÁRIA", "AX_VALOR_ANULADO");
    tipos.push_back(std::move(ax));

    const struct {
        const char *codigo;
        const char *titulo;
        const char *passo;
        const char *nome;
    } licitacoes[] = {{"503", "Comissão de Licitação CL-503", "19/66", "COMISSÕES DE LICITAÇÃO"},
                      {"504", "Membros da Comissão de Licitação MC-504", "20/66", "MEMBROS DA COMISSÕES DE LICITAÇÃO"},
                      {"501", "Licitação LI-501", "19/66", "LICITAÇÃO"}};
    for (const auto &l : licitacoes) {
        TipoHistoricoSim t = tipoDe(db, HistoricoLicitacaoSim(s(l.codigo), sim), s(l.titulo), s(l.passo), QString());
        // Set after tipoDe on purpose: the layout has by then been matched against the writer's
        // own code, and only the kind's code changes.
        t.tipo.codigo = s(l.codigo);
        t.tipo.colunaCompetencia = t.tipo.prefixo + s("_COMPETENCIA");
        registroDoDocumento(t, l.nome, "");
        // The commissions' and members' lines of the per-governo writer end
        // with their reference month.
        if (t.tipo.prefixo == QLatin1String("CL") || t.tipo.prefixo == QLatin1String("MC"))
            t.tipo.campos.push_back({t.tipo.prefixo + s("_DATA_REFERENCIA"), {platform::CsvType::Text, 6}});
        if (t.tipo.prefixo == QLatin1String("LI"))
            t.recusa = RecusaHistoricoSim::Mostra;
        tipos.push_back(std::move(t));
    }
    return tipos;
}

// The credits, agreements, per diems, source movements, works, payroll and patrimony kinds. The
// payroll kinds do not pass through tipoDe: they come from the payroll import's own types.
std::vector<TipoHistoricoSim> TiposCreditoFolhaPatrimonioHistoricoSim(platform::Database &db,
                                                                      const QString &competencia)
{
    const int exercicio = competencia.mid(2, 4).toInt();
    SimContexto sim;
    sim.Competencia = competencia;
    sim.Exercicio = exercicio;
    sim.PorGoverno = true;
    std::vector<TipoHistoricoSim> tipos;
    // Builds the column's name from the kind's prefix, CA giving CA_COMPETENCIA, so the prefix
    // must already be set.
    const auto competenciaDe = [](TipoHistoricoSim &t) { t.tipo.colunaCompetencia = t.tipo.prefixo + s("_COMPETENCIA"); };

    // The credits: no governo; the source fields of CA and FA named GF and EF.
    PerfilLeituraSim fontes;
    fontes.nomes = {{15, s("GF")}, {16, s("EF")}};
    TipoHistoricoSim ca = tipoDe(db, HistoricoAberturaCreditosCA701(exercicio),
                                 s("Abertura de Creditos Adicionais CA-701"), s("40/66"), QString(), fontes);
    registroDoDocumento(ca, "ABERTURA DE CRÉDITOS ADICONAIS", "");
    // Must follow registroDoDocumento, which has just emptied the summed column; in the other
    // order the credits would have no sum. The order set next likewise replaces the "23" given
    // there.
    TotaisCreditosAdicionaisSim(ca);
    ca.ordem = s("24 Crédito Total");
    TipoHistoricoSim fa = tipoDe(db, HistoricoFontesAnulacaoFA702(exercicio),
                                 s("Fontes para Abertura de Creditos Adicionais FA-702"), s("41/66"), QString(), fontes);
    fa.registra = false;
    // The amounts moved and the days of a per diem: the line's own
    // elements, decimals of their columns.
    const auto decimalEm = [](int campo, const char *coluna) {
        // A profile for one field only, column and format at the same position, so that a value
        // the writer's form would read otherwise arrives as a decimal.
        PerfilLeituraSim p;
        p.colunas = {{campo, s(coluna)}};
        p.formatos = {{campo, {platform::CsvType::Decimal, 0}}};
        return p;
    };
    TipoHistoricoSim rt = tipoDe(db, RegistroRemanejamentoRT703(),
                                 s("Remanejamento, TRansposição e Transferências de Dotações RT-703"), s("42/66"),
                                 QString(), decimalEm(18, "RT_VALOR_REMANEJADO"));
    registroDoDocumento(rt, "REMANEJAMENTO, TRANSPOSIÇÃO E REMANEJAMENTO", "");
    TipoHistoricoSim dt = tipoDe(db, RegistroDestinoRemanejamentoDT704(),
                                 s("Destino de Remanejamento, TRansposição e Transferências de Dotações DT-704"),
                                 s("42/66"), QString(), decimalEm(16, "DT_VALOR_REMANEJADO"));
    registroDoDocumento(dt, "DESTINO DE REMANEJAMENTO, TRANSPOSIÇÃO E REMANEJAMENTO", "");
    // The four kinds without a governo. Each is moved into the vector here, so ca, fa, rt and dt
    // hold nothing usable after the loop; any setting of theirs belongs above it.
    for (TipoHistoricoSim *t : {&ca, &fa, &rt, &dt}) {
        t->tipo.comGoverno = false;
        competenciaDe(*t);
        tipos.push_back(std::move(*t));
    }

    TipoHistoricoSim cf = tipoDe(db, HistoricoConveniosCF802(), s("Convênios Firmados CF-802"), s("43/66"), QString());
    registroDoDocumento(cf, "CONVENIOS FIRMADOS", "");
    TipoHistoricoSim da = tipoDe(db, HistoricoDiariasDA805(), s("Diárias DA-805"), s("44/66"), QString(),
                                 decimalEm(15, "DA_NUMERO_DIARIAS"));
    registroDoDocumento(da, "DIÁRIAS", "");
    PerfilLeituraSim origemDestino;
    // Five named fields, none of which uses a number: field 7 is C6, field 15 is C14, and field 20
    // would be C15.
    origemDestino.nomes = {{6, s("TMOD")}, {16, s("GFO")}, {17, s("EFO")}, {18, s("GFD")}, {19, s("EFD")}};
    TipoHistoricoSim mf = tipoDe(db, HistoricoMovimentacaoFontesMF705(),
                                 s("MOVIMENTAÇÕES DE FONTES DE RECURSOS MF-705"), s("45/66"), QString(), origemDestino);
    mf.tipo.codigo = s("705");
    mf.registra = false;
    mf.recusa = RecusaHistoricoSim::Para;
    TipoHistoricoSim os = tipoDe(db, HistoricoObrasOS901(sim), s("Obras e Serviços de Engenharia OS-901"), s("46/66"),
                                 s("M"));
    os.registra = false;
    os.recusa = RecusaHistoricoSim::Para;
    for (TipoHistoricoSim *t : {&cf, &da, &mf, &os}) {
        competenciaDe(*t);
        tipos.push_back(std::move(*t));
    }

    // The payroll kinds: the payroll import's tables; their register rows
    // written by the step in block "B", order "3".
    const struct {
        const TipoImportacaoSim &(*tipo)();
        const char *titulo;
        const char *passo;
    } folha[] = {{TipoFolhaAP951, "Importando Agentes Públicos AP-951", "2/6"},
                 {TipoFolhaFP958, "Folhas de Pagamento FP-958", "48/66"},
                 {TipoFolhaIR954, "Ítens Remuneratórios IR-954", "49/66"},
                 {TipoFolhaCR956, "Concessão de Ítens Remuneratórios CR-956", "50/66"},
                 {TipoFolhaAF959, "Agentes da Folha AF-959", "51/66"}};
    for (const auto &f : folha) {
        // The profile is filled after the kind is built, which works because only names are added:
        // they change the definition text and not the layout.
        TipoHistoricoSim t = TipoFolhaHistoricoSim(f.tipo(), s(f.titulo), s(f.passo), true);
        // AP's programme and PIS/PASEP (C38, C39) are its 24th and 25th fields.
        if (t.tipo.prefixo == QLatin1String("AP"))
            t.perfil.nomes = {{24, s("C38")}, {25, s("C39")}};
        if (t.tipo.prefixo == QLatin1String("FP"))
            t.campoTotalCorrente = 10;
        else if (t.tipo.prefixo == QLatin1String("AF"))
            t.campoTotalCorrente = 14;
        else if (t.tipo.prefixo == QLatin1String("IR")) {
            t.campoJaGravado = 3;
            t.registraAteCamara = true;
        }
        tipos.push_back(std::move(t));
    }

    // The patrimony kinds: register rows by the step in block "B", order
    // "4"; BP and RB with the competence's sum of their values.
    for (const PatrimonioHistoricoSim &p : TiposPatrimonioHistoricoSim(LayoutBensSim::Desde2015)) {
        // The profile comes with each patrimony kind, and the 2015 layout is asked for whatever
        // the competence's year. The block, order and summed column below replace the writer's.
        TipoHistoricoSim t = tipoDe(db, p.escritor, s(p.titulo), s(p.passo), QString(), p.perfil);
        competenciaDe(t);
        t.tipo.nome = s(p.nome);
        t.bloco = s("B");
        t.ordem = s("4");
        t.colunaSomatorio = s(p.somatorio);
        t.registroPor = RegistroHistoricoSim::PeloPasso;
        tipos.push_back(std::move(t));
    }
    return tipos;
}

namespace {

// A kind of the budget stretch: no register row, and the budget kinds with
// neither TPENVIO nor GOVERNO.
TipoHistoricoSim tipoDoOrcamento(platform::Database &db, const DescricaoRegistroSim &escritor, const QString &titulo,
                                 const QString &passo, PerfilLeituraSim perfil = {})
{
    // Only the governo and the register row are switched off; the competence column stays the one
    // the writer names.
    TipoHistoricoSim t = tipoDe(db, escritor, titulo, passo, QString(), std::move(perfil));
    t.tipo.comGoverno = false;
    t.registra = false;
    return t;
}

TipoHistoricoSim tipoDoBalancete(platform::Database &db, const DescricaoRegistroSim &escritor, const QString &titulo,
                                 PerfilLeituraSim perfil = {})
{
    // Unlike the budget kinds, the balances keep their governo and carry TPENVIO "M"; only the
    // register row is left out. All of them share step 8/66.
    TipoHistoricoSim t = tipoDe(db, escritor, titulo, s("8/66"), s("M"), std::move(perfil));
    t.registra = false;
    return t;
}

} // namespace

// The seven budget kinds, followed by the four accounting balances unless only the budget is
// wanted. A unit narrows OR, UO, RE, DE, PA and EP to its lines; an empty one takes them all. PG
// and the balances are not narrowed.
std::vector<TipoHistoricoSim> TiposOrcamentoHistoricoSim(platform::Database &db, const QString &competencia,
                                                          bool orcamento, const QString &unidade)
{
    const PerfilSim perfil{competencia.mid(2, 4).toInt(), true};
    // For a unit written "02.01" the filter is "0201" and the organ "02". A line matches when its
    // fields 4 and 5 joined, "02" and "01", equal the filter. The predicates capture these by
    // value, because they are called after this function has returned.
    const QString filtro = soNumeros(unidade);
    const QString orgaoFiltro = unidade.left(2);
    const auto primeiroDeTres = [](const platform::CsvFile &f, int i) { return ImportacaoSim::primeiroCampoDeTres(f, i); };
    // UO, RE, DE, PA and EP: the line's organ and unit against the filter's
    // digits, whatever its first field.
    // A line of one field is no record (the frame refuses it as cut short).
    const auto daUnidade = [filtro](const platform::CsvFile &f, int i) {
        // Tested before any field is read, and also with an empty filter: a line of one field is
        // left out even when all units are wanted.
        if (f.record(i).fields.size() < 2)
            return false;
        return filtro.isEmpty() || f.text(i, 4) + f.text(i, 5) == filtro;
    };

    // Each budget file ends with a field the import does not read.
    const auto umNaoLido = [](PerfilLeituraSim p = {}) {
        // Works on a copy, so the caller's profile is unchanged; called without an argument it
        // starts from an empty one.
        p.naoLidos = 1;
        return p;
    };
    std::vector<TipoHistoricoSim> tipos;
    PerfilLeituraSim contatos = umNaoLido();
    contatos.colunas = {{10, s("OR_FONE")}, {11, s("OR_FAX")}};
    TipoHistoricoSim orgaos =
        tipoDoOrcamento(db, DescricaoOrgaosOR103(perfil), s("Importando Órgãos  OR-103"), s("1/66"), contatos);
    // An organ's line is matched on field 4 alone, against the first two characters of the unit,
    // since the unit's digits as a whole would match no organ.
    orgaos.toma = [filtro, orgaoFiltro, primeiroDeTres](const platform::CsvFile &f, int i) {
        return primeiroDeTres(f, i) && (filtro.isEmpty() || f.text(i, 4) == orgaoFiltro);
    };
    tipos.push_back(std::move(orgaos));
    TipoHistoricoSim unidades = tipoDoOrcamento(db, DescricaoUnidadesUO104(perfil),
                                                s("Importando Unidades Orçamentárias UO-104"), s("2/66"), umNaoLido());
    unidades.toma = daUnidade;
    tipos.push_back(std::move(unidades));

    // The revenue's sixth field is the rubric (12 characters) and its
    // complement (3), split by the step.
    PerfilLeituraSim receita = umNaoLido();
    receita.nomes = {{7, s("GFONTE")}, {8, s("CFONTE")}};
    // Given in the profile before the kind is built, so the layout takes it up by itself;
    // divideRubrica, which works on a finished kind, has to set the field as well.
    receita.formatos = {{6, {platform::CsvType::Text, 15}}};
    TipoHistoricoSim re = tipoDoOrcamento(db, HistoricoReceitaRE201(competencia.mid(2, 4)),
                                          s("Importando Receita  RE-201"), s("3/66"), receita);
    re.toma = daUnidade;
    tipos.push_back(std::move(re));
    PerfilLeituraSim categorias = umNaoLido();
    categorias.colunas = {{3, s("DE_EXERCICIO")}};
    TipoHistoricoSim de = tipoDoOrcamento(db, HistoricoDespesaCategoriaDE202(), s("Importando Despesa  DE-202"),
                                          s("4/66"), categorias);
    de.toma = daUnidade;
    tipos.push_back(std::move(de));
    TipoHistoricoSim pg = tipoDoOrcamento(db, HistoricoProgramasPG205(), s("Importando Despesa  PG-205"), s("5/66"), umNaoLido());
    // Programmes are not filtered by unit; only a line of fewer than two fields is left out.
    pg.toma = [](const platform::CsvFile &f, int i) { return f.record(i).fields.size() >= 2; };
    tipos.push_back(std::move(pg));
    // The name of a project or activity keeps its first 12 characters in
    // the history (cut by the step: the registry takes 100).
    PerfilLeituraSim projetos = umNaoLido();
    TipoHistoricoSim pa =
        tipoDoOrcamento(db, HistoricoProjetosAtividadesPA203(), s("Importando Despesa  PA-203"), s("6/66"), projetos);
    pa.toma = daUnidade;
    tipos.push_back(std::move(pa));
    PerfilLeituraSim elementos = umNaoLido();
    elementos.nomes = {{13, s("GFONTE")}, {14, s("CFONTE")}};
    TipoHistoricoSim ep = tipoDoOrcamento(db, HistoricoElementosEP204(perfil.exercicio), s("Importando Despesa  EP-204"),
                                          s("7/66"), elementos);
    ep.toma = daUnidade;
    tipos.push_back(std::move(ep));
    // The same flag ends OrdemPassosHistoricoSim after the budget steps, so both functions must
    // agree on which kinds belong to this mode.
    if (orcamento)
        return tipos;

    // The balances' line fields of no column of their own: the source's
    // complement, the source group read back unpadded, the final nature.
    PerfilLeituraSim ba, bc, be;
    ba.colunas = {{17, s("BA_COMP_FONTE")}};
    bc.colunas = {{7, s("BC_GRUPO_FONTE")}, {9, s("BC_COMP_FONTE")}, {17, s("BC_NAT_SALDO_FINAL")}};
    be.colunas = {{9, s("BE_COMP_FONTE")}};
    tipos.push_back(tipoDoBalancete(db, DescricaoDespesaBA308(perfil), s("Importando Despesa NBCASDP BA-308"), ba));
    tipos.push_back(tipoDoBalancete(db, DescricaoBancosBB306(perfil), s("Importando Balancete Bancário BB-306")));
    tipos.push_back(
        tipoDoBalancete(db, DescricaoBalanceteContabilBC305(perfil), s("Importando Balancete Contábil BC-305"), bc));
    tipos.push_back(
        tipoDoBalancete(db, DescricaoReceitaBE307(perfil), s("Importando Balancete Receita NBCASP BE 307"), be));
    return tipos;
}

// The steps in the order of the run, each with a pointer to its kind. The pointers lead into the
// vector passed in: growing, sorting or destroying it leaves them dangling.
std::vector<PassoHistoricoSim> OrdemPassosHistoricoSim(bool orcamento, const std::vector<TipoHistoricoSim> &tipos)
{
    const auto tipo = [&tipos](const QString &prefixo) -> const TipoHistoricoSim * {
        for (const TipoHistoricoSim &t : tipos)
            if (t.tipo.prefixo == prefixo)
                return &t;
        // A prefix without a kind gives a null pointer, and its step is still listed. The search
        // stops at the first match, so a second kind of the same prefix would never be reached.
        return nullptr;
    };
    std::vector<PassoHistoricoSim> passos;
    const auto adiciona = [&](const char *passo, const char *prefixo) {
        passos.push_back({s(passo), s(prefixo), tipo(s(prefixo)), QString()});
    };
    // The budget kinds, read in both modes.
    int n = 1;
    // The step's number comes from the place in this list, "1/66" for OR up to "7/66" for EP. The
    // titles of the budget kinds repeat these numbers by hand, so a change of order must be made
    // in both places.
    for (const char *p : {"OR", "UO", "RE", "DE", "PG", "PA", "EP"})
        adiciona(QStringLiteral("%1/66").arg(n++).toLatin1().constData(), p);
    if (orcamento)
        return passos;
    for (const char *p : {"BA", "BB", "BC", "BE", "GE"})
        adiciona("8/66", p);
    adiciona("9/66", "CB");
    adiciona("10/66", "XC");
    adiciona("10/66", "UG");
    adiciona("11/66", "OD");
    adiciona("12/66", "BR");
    adiciona("13/66", "BD");
    adiciona("14/66", "RX");
    adiciona("14/66", "DX");
    // The document kinds.
    const std::pair<const char *, const char *> documentos[] = {
        {"15/66", "TR"}, {"16/66", "AT"}, {"17/66", "TX"}, {"18/66", "AX"}, {"19/66", "CL"}, {"20/66", "MC"},
        {"19/66", "LI"}, {"27/66", "NE"}, {"28/66", "LQ"}, {"29/66", "NF"}, {"30/66", "IF"}, {"31/66", "NP"},
        {"32/66", "PF"}, {"33/66", "CP"}, {"34/66", "AE"}, {"36/66", "DP"}, {"37/66", "EL"}, {"38/66", "EG"},
        {"39/66", "XD"}, {"39/66", "XE"}, {"40/66", "CA"}, {"41/66", "FA"}, {"42/66", "RT"}, {"42/66", "DT"},
        {"43/66", "CF"}, {"44/66", "DA"}, {"45/66", "MF"}, {"46/66", "OS"}, {"47/66", "AP"}, {"48/66", "FP"},
        {"49/66", "IR"}, {"50/66", "CR"}, {"51/66", "AF"}};
    for (const auto &[passo, prefixo] : documentos)
        adiciona(passo, prefixo);
    // Found by counting from the end: AP, FP, IR, CR and AF are the last five steps at this point.
    // The line must stay ahead of the steps pushed below, and a document added after AP in the
    // list needs another count.
    passos[passos.size() - 5].titulo = s("Agentes Publicos Ap-951");
    // Steps of no file: their texts and the gauge of files alone.
    const std::pair<const char *, const char *> rotulos[] = {
        {"52/66", "Desligamento Agentes da Folha DS-952"}, {"52/66", "Desligamento Agentes da Folha DS-952"},
        {"53/66", "Reingresso de Agentes da Folha DS-952"}, {"54/66", "Extinção de Ítens Remuneratários ER-955"},
        {"55/66", "Suspensão de Ítens Remuneratários ER-955"}};
    // No prefix and no kind, only a title: that is how a step without a file is told from one
    // whose kind was not found, which still has its prefix.
    for (const auto &[passo, titulo] : rotulos)
        passos.push_back({s(passo), QString(), nullptr, s(titulo)});
    const std::pair<const char *, const char *> patrimonio[] = {
        {"56/66", "BP"}, {"57/66", "BN"}, {"58/66", "BO"}, {"59/66", "RB"}};
    // Added after the steps without a file, so that numbers 56 to 59 follow 55.
    for (const auto &[passo, prefixo] : patrimonio)
        adiciona(passo, prefixo);
    return passos;
}

// Sets the sum and the further register rows of the credits; it changes neither the kind's order
// nor its name, which the caller gives.
void TotaisCreditosAdicionaisSim(TipoHistoricoSim &ca)
{
    // Each part is wrapped on its own because one NULL would make the whole sum NULL: a credit
    // with 1000 of surplus and the other three columns NULL counts as 1000.
    const QString valores = s("COALESCE(CA_VALOR_SUPERAVITE, 0) + COALESCE(CA_VALOR_EXCESSO, 0) + "
                              "COALESCE(CA_VALOR_OPE_FINAN, 0) + COALESCE(CA_VALOR_ANULACAO, 0)");
    // An SQL expression and not a column name, so whoever uses colunaSomatorio must be able to
    // place it inside a SUM.
    ca.colunaSomatorio = valores;
    // Two ways of dividing the same credits: by type, with the full sum and a condition, and by
    // origin, with one column over all types. A credit of type 'S' with 300 of surplus and 200 of
    // annulment adds 500 to "240Suplementar", 300 to "242Superavit" and 200 to "245Por Anulação",
    // so the rows must not be added together.
    ca.totais = {{s("240Suplementar"), valores, false, s("CA_TIPO_CREDITO = 'S'")},
                 {s("241Especial"), valores, false, s("CA_TIPO_CREDITO = 'E'")},
                 {s("242Superavit"), s("CA_VALOR_SUPERAVITE"), false, QString()},
                 {s("243Por Excesso"), s("CA_VALOR_EXCESSO"), false, QString()},
                 {s("244Op. Financeiras"), s("CA_VALOR_OPE_FINAN"), false, QString()},
                 {s("245Por Anulação"), s("CA_VALOR_ANULACAO"), false, QString()}};
}
