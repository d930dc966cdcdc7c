#include "ImportacaoHistoricoSim.h"

#include "LinhasOrcamentoSim.h"

#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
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
#include "sim/blocks/patrimonio/PatrimonioSim.h"
#include "sim/blocks/receita/AnulacoesReceitaSim.h"
#include "sim/blocks/receita/DiariasSim.h"
#include "sim/blocks/receita/ReceitaExtraSim.h"
#include "sim/blocks/receita/TaloesReceitaSim.h"
#include "sim/blocks/receita/TransferenciasSim.h"
#include "sim/blocks/SimCreditos.h"
#include "sim/blocks/SimRemanejamentos.h"
#include "sim/tools/ImportacaoFolhaSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimContexto.h"
#include "sim/core/SimMarcas.h"
#include "sim/core/SimSiafic.h"
#include "sim/history/LimpaCompetencia.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

QString s(const char *texto)
{
    return QString::fromUtf8(texto);
}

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

bool formaValor(FormaLinhaSim forma)
{
    return forma == FormaLinhaSim::Valor || forma == FormaLinhaSim::Centavos
        || forma == FormaLinhaSim::CentavosPositivos;
}

platform::CsvField textoDaColuna(const QHash<QString, TipoColunaSim> &colunas, const QString &coluna)
{
    const auto t = colunas.constFind(coluna);
    return {platform::CsvType::Text, t == colunas.cend() ? 0 : t->caracteres};
}

// An unquoted number: where its column holds a date, a day or a month, so
// that a date that is none is refused.
platform::CsvType formatoNumerico(const QString &coluna)
{
    return coluna.contains(QLatin1String("DATA")) ? platform::CsvType::DayOrMonth : platform::CsvType::Integer;
}

} // namespace

// --- Reading layouts -------------------------------------------------------------

std::vector<CampoImportacaoSim> LayoutLeituraSim(const DescricaoRegistroSim &d,
                                                 const QHash<QString, TipoColunaSim> &colunas,
                                                 const PerfilLeituraSim &perfil)
{
    std::vector<CampoImportacaoSim> campos;
    // The line's start: the record code and the municipality, staged by the
    // kind's header elements (or under the kind's prefix when it has none).
    QString colunaCodigo = d.arquivo.prefixo + s("_TIPO_DOCUMENTO");
    QString colunaMunicipio = d.arquivo.prefixo + s("_CODIGO_MUNICIPIO");
    for (const ElementoSim &e : d.elementos) {
        if (e.forma != FormaLinhaSim::Fora)
            continue;
        if (e.fonte == FonteElementoSim::Fixo && e.fixo.toString() == d.arquivo.codigo)
            colunaCodigo = e.coluna;
        else if (e.fonte == FonteElementoSim::Municipio)
            colunaMunicipio = e.coluna;
    }
    if (d.inicioLinha != InicioLinhaSim::Nada)
        campos.push_back({colunaCodigo, textoDaColuna(colunas, colunaCodigo)});
    if (d.inicioLinha == InicioLinhaSim::Municipio || d.inicioLinha == InicioLinhaSim::CnpjEntidade)
        campos.push_back({colunaMunicipio, textoDaColuna(colunas, colunaMunicipio)});
    for (const ElementoSim &e : d.elementos) {
        if (e.forma == FormaLinhaSim::Fora)
            continue;
        const int posicao = int(campos.size()) + 1;
        const auto porPerfil = perfil.colunas.find(posicao);
        const QString coluna = porPerfil != perfil.colunas.end() ? porPerfil->second : e.coluna;
        platform::CsvField formato;
        if (formaTexto(e.forma)
            || (e.fonte == FonteElementoSim::Fixo && e.fixo.typeId() == QMetaType::QString))
            formato = textoDaColuna(colunas, coluna);
        else if (formaValor(e.forma))
            formato = {platform::CsvType::Decimal, 0};
        else
            formato = {formatoNumerico(coluna), 0};
        campos.push_back({coluna, formato});
    }
    for (const auto &[posicao, formato] : perfil.formatos)
        if (posicao >= 1 && posicao <= int(campos.size()))
            campos[std::size_t(posicao - 1)].formato = formato;
    return campos;
}

QString DefinicaoCamposSim(const std::vector<CampoImportacaoSim> &campos, const PerfilLeituraSim &perfil)
{
    QStringList partes;
    int numero = 0;
    for (std::size_t i = 0; i < campos.size(); ++i) {
        const int posicao = int(i) + 1;
        const auto nome = perfil.nomes.find(posicao);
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

TipoHistoricoSim tipoDe(platform::Database &db, const DescricaoRegistroSim &escritor, const QString &titulo,
                        const QString &passo, const QString &tpEnvio, PerfilLeituraSim perfil = {})
{
    TipoHistoricoSim t;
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
    t.bloco = s("B");
    t.ordem = s(ordem);
    t.colunaSomatorio = s(coluna);
}

} // namespace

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
    PerfilLeituraSim p;
    if (prefixo == QLatin1String("NE"))
        p.nomes = {{16, s("GF")}, {17, s("EF")}, {18, s("TF")}};
    else if (prefixo == QLatin1String("NF"))
        p.formatos = {{26, {platform::CsvType::Text, 60}}, {27, {platform::CsvType::Text, 60}}};
    else if (prefixo == QLatin1String("IF")) {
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
    t.perfil.formatos[6] = {platform::CsvType::Text, 15};
    t.tipo.campos[5].formato = t.perfil.formatos[6];
    const QString complemento = prefixo + s("_CD_RUBRICA_COM");
    t.ajusta = [complemento](RegistroImportacaoSim &r) {
        const QString rubrica = r.texto(6);
        r.define(6, rubrica.left(12));
        r.acrescenta(complemento, rubrica.mid(12, 3));
    };
}

} // namespace

std::vector<TipoHistoricoSim> TiposCadastroBalancoHistoricoSim(platform::Database &db, const QString &competencia)
{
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
    fontes.nomes = {{7, s("GF")}, {8, s("EF")}};
    fontes.colunas = {{6, s("BR_CODIGO_RUBRICA")}};
    TipoHistoricoSim br = tipoDe(db, DescricaoBalanceteReceitaBR301(sim), s("Balancete da Receita Orçamentária BR-301"),
                                 s("12/66"), s("M"), fontes);
    registroDoBalanco(br, "14", "BR_ARECADADO_MES");
    divideRubrica(br, s("BR"));
    tipos.push_back(std::move(br));

    PerfilLeituraSim fontesBD;
    fontesBD.nomes = {{13, s("GF")}, {14, s("EF")}};
    TipoHistoricoSim bd = tipoDe(db, DescricaoArquivoBD302(sim), s("Balancete da Despesa Orçamentária BD-302"),
                                 s("13/66"), s("M"), fontesBD);
    registroDoBalanco(bd, "15 Empenhado", "BD_EMPENHADO_MES");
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

std::function<void(RegistroImportacaoSim &)> CodigosAbaixoHistoricoSim(platform::Database &db, const QString &tabela,
                                                                       const QString &coluna)
{
    auto proximo = std::make_shared<std::optional<int>>();
    return [banco = &db, tabela, coluna, proximo](RegistroImportacaoSim &r) {
        if (!*proximo) {
            auto q = banco->query(QStringLiteral("SELECT MIN(%1) FROM %2").arg(coluna, tabela));
            q.exec();
            const int menor = q.next() && !q.value(0).isNull() ? q.value(0).toInt() : 0;
            *proximo = std::min(menor, 0) - 1;
        }
        r.acrescenta(coluna, **proximo);
        --**proximo;
    };
}

std::vector<TipoHistoricoSim> TiposDocumentosHistoricoSim(platform::Database &db, const QString &competencia)
{
    const PerfilSim perfil{competencia.mid(2, 4).toInt(), true};
    struct Documento {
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
        TipoHistoricoSim t = tipoDe(db, escritor, s(d.titulo), s(d.passo), xe ? s("M") : QString(),
                                    PerfilDocumentoHistoricoSim(escritor.arquivo.prefixo));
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
        if (!colunaCodigo.isEmpty())
            t.ajusta = CodigosAbaixoHistoricoSim(db, t.tipo.tabela, colunaCodigo);
        if (escritor.arquivo.prefixo == QLatin1String("LQ")) {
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
    t.tipo.nome = s(nome);
    t.bloco = s("B");
    t.ordem = s("23");
    t.colunaSomatorio = s(coluna);
}

} // namespace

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
    tr.toma = [](const platform::CsvFile &, int) { return true; };
    // The revenue entry of the receipt's number dated in the competence's
    // month (the lowest code when several) gives its organ and unit.
    tr.corrigeAA = [](platform::Database &banco, const QString &comp, int governo) {
        const QString entrada = s("SELECT FIRST 1 R.%1 FROM RECEITA_ORC R WHERE R.REOTALAO = T.TR_NUMERO_TALAO AND "
                                  "R.REODATARECEITA BETWEEN :INICIO AND :FIM ORDER BY R.REOCOD");
        const QDate inicio(comp.mid(2, 4).toInt(), comp.left(2).toInt(), 1);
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

std::vector<TipoHistoricoSim> TiposCreditoFolhaPatrimonioHistoricoSim(platform::Database &db,
                                                                      const QString &competencia)
{
    const int exercicio = competencia.mid(2, 4).toInt();
    SimContexto sim;
    sim.Competencia = competencia;
    sim.Exercicio = exercicio;
    sim.PorGoverno = true;
    std::vector<TipoHistoricoSim> tipos;
    const auto competenciaDe = [](TipoHistoricoSim &t) { t.tipo.colunaCompetencia = t.tipo.prefixo + s("_COMPETENCIA"); };

    // The credits: no governo; the source fields of CA and FA named GF and EF.
    PerfilLeituraSim fontes;
    fontes.nomes = {{15, s("GF")}, {16, s("EF")}};
    TipoHistoricoSim ca = tipoDe(db, HistoricoAberturaCreditosCA701(exercicio),
                                 s("Abertura de Creditos Adicionais CA-701"), s("40/66"), QString(), fontes);
    const QString valores = s("COALESCE(CA_VALOR_SUPERAVITE, 0) + COALESCE(CA_VALOR_EXCESSO, 0) + "
                              "COALESCE(CA_VALOR_OPE_FINAN, 0) + COALESCE(CA_VALOR_ANULACAO, 0)");
    registroDoDocumento(ca, "ABERTURA DE CRÉDITOS ADICONAIS", "");
    ca.colunaSomatorio = valores;
    ca.ordem = s("24 Crédito Total");
    ca.totais = {{s("240Suplementar"), valores, false, s("CA_TIPO_CREDITO = 'S'")},
                 {s("241Especial"), valores, false, s("CA_TIPO_CREDITO = 'E'")},
                 {s("242Superavit"), s("CA_VALOR_SUPERAVITE"), false, QString()},
                 {s("243Por Excesso"), s("CA_VALOR_EXCESSO"), false, QString()},
                 {s("244Op. Financeiras"), s("CA_VALOR_OPE_FINAN"), false, QString()},
                 {s("245Por Anulação"), s("CA_VALOR_ANULACAO"), false, QString()}};
    TipoHistoricoSim fa = tipoDe(db, HistoricoFontesAnulacaoFA702(exercicio),
                                 s("Fontes para Abertura de Creditos Adicionais FA-702"), s("41/66"), QString(), fontes);
    fa.registra = false;
    // The amounts moved and the days of a per diem: the line's own
    // elements, decimals of their columns.
    const auto decimalEm = [](int campo, const char *coluna) {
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

QString soNumeros(const QString &texto)
{
    QString r;
    for (const QChar c : texto)
        if (c.isDigit())
            r += c;
    return r;
}

// A kind of the budget stretch: no register row, and the budget kinds with
// neither TPENVIO nor GOVERNO.
TipoHistoricoSim tipoDoOrcamento(platform::Database &db, const DescricaoRegistroSim &escritor, const QString &titulo,
                                 const QString &passo, PerfilLeituraSim perfil = {})
{
    TipoHistoricoSim t = tipoDe(db, escritor, titulo, passo, QString(), std::move(perfil));
    t.tipo.comGoverno = false;
    t.registra = false;
    return t;
}

TipoHistoricoSim tipoDoBalancete(platform::Database &db, const DescricaoRegistroSim &escritor, const QString &titulo,
                                 PerfilLeituraSim perfil = {})
{
    TipoHistoricoSim t = tipoDe(db, escritor, titulo, s("8/66"), s("M"), std::move(perfil));
    t.registra = false;
    return t;
}

} // namespace

std::vector<TipoHistoricoSim> TiposOrcamentoHistoricoSim(platform::Database &db, const QString &competencia,
                                                          bool orcamento, const QString &unidade)
{
    const PerfilSim perfil{competencia.mid(2, 4).toInt(), true};
    const QString filtro = soNumeros(unidade);
    const QString orgaoFiltro = unidade.left(2);
    const auto primeiroDeTres = [](const platform::CsvFile &f, int i) { return ImportacaoSim::primeiroCampoDeTres(f, i); };
    // UO, RE, DE, PA and EP: the line's organ and unit against the filter's
    // digits, whatever its first field.
    // A line of one field is no record (the frame refuses it as cut short).
    const auto daUnidade = [filtro](const platform::CsvFile &f, int i) {
        if (f.record(i).fields.size() < 2)
            return false;
        return filtro.isEmpty() || f.text(i, 4) + f.text(i, 5) == filtro;
    };

    // Each budget file ends with a field the import does not read.
    const auto umNaoLido = [](PerfilLeituraSim p = {}) {
        p.naoLidos = 1;
        return p;
    };
    std::vector<TipoHistoricoSim> tipos;
    PerfilLeituraSim contatos = umNaoLido();
    contatos.colunas = {{10, s("OR_FONE")}, {11, s("OR_FAX")}};
    TipoHistoricoSim orgaos =
        tipoDoOrcamento(db, DescricaoOrgaosOR103(perfil), s("Importando Órgãos  OR-103"), s("1/66"), contatos);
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

std::vector<PassoHistoricoSim> OrdemPassosHistoricoSim(bool orcamento, const std::vector<TipoHistoricoSim> &tipos)
{
    const auto tipo = [&tipos](const QString &prefixo) -> const TipoHistoricoSim * {
        for (const TipoHistoricoSim &t : tipos)
            if (t.tipo.prefixo == prefixo)
                return &t;
        return nullptr;
    };
    std::vector<PassoHistoricoSim> passos;
    const auto adiciona = [&](const char *passo, const char *prefixo) {
        passos.push_back({s(passo), s(prefixo), tipo(s(prefixo)), QString()});
    };
    // The budget kinds, read in both modes.
    int n = 1;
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
    passos[passos.size() - 5].titulo = s("Agentes Publicos Ap-951");
    // Steps of no file: their texts and the gauge of files alone.
    const std::pair<const char *, const char *> rotulos[] = {
        {"52/66", "Desligamento Agentes da Folha DS-952"}, {"52/66", "Desligamento Agentes da Folha DS-952"},
        {"53/66", "Reingresso de Agentes da Folha DS-952"}, {"54/66", "Extinção de Ítens Remuneratários ER-955"},
        {"55/66", "Suspensão de Ítens Remuneratários ER-955"}};
    for (const auto &[passo, titulo] : rotulos)
        passos.push_back({s(passo), QString(), nullptr, s(titulo)});
    const std::pair<const char *, const char *> patrimonio[] = {
        {"56/66", "BP"}, {"57/66", "BN"}, {"58/66", "BO"}, {"59/66", "RB"}};
    for (const auto &[passo, prefixo] : patrimonio)
        adiciona(passo, prefixo);
    return passos;
}

// --- The run -------------------------------------------------------------------

std::optional<int> GovernoImportacaoSim(const ContextoHistoricoSim &ctx)
{
    if (ctx.sim && ctx.sim->GovernoAtual > 0)
        return ctx.sim->GovernoAtual;
    bool ok = false;
    const int governo = ctx.codigoGoverno.trimmed().toInt(&ok);
    if (ok && governo > 0)
        return governo;
    return std::nullopt;
}

QString LocalizaArquivoSim(const QString &pasta, const QString &nome)
{
    const QDir dir(pasta);
    if (pasta.isEmpty() || !dir.exists())
        return QString();
    QStringList achados;
    for (const QString &entrada : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (entrada.compare(nome, Qt::CaseInsensitive) == 0)
            achados << entrada;
    if (achados.size() > 1) {
        achados.sort();
        throw platform::CsvFieldError(QStringLiteral("Arquivos %1: um arquivo em duas grafias").arg(achados.join(s(" e "))));
    }
    return achados.isEmpty() ? QString() : dir.filePath(achados.first());
}

namespace {

QString nomeDoArquivo(const ContextoHistoricoSim &ctx, const TipoImportacaoSim &t)
{
    return t.prefixo + ctx.competencia.mid(2, 4) + ctx.competencia.left(2) + u'.' + t.extensao;
}

// What a field's error says after its place ("Arquivo X, linha 2, campo 3 (Y): ...").
QString motivo(const QString &mensagem)
{
    const int i = mensagem.indexOf(QStringLiteral(": "));
    return i < 0 ? mensagem : mensagem.mid(i + 2);
}

QString nomeDoCampo(const TipoHistoricoSim &t, int posicao)
{
    int numero = 0;
    for (int i = 1; i <= posicao; ++i) {
        const auto nome = t.perfil.nomes.find(i);
        if (nome != t.perfil.nomes.end()) {
            if (i == posicao)
                return nome->second;
        } else {
            ++numero;
        }
    }
    return QStringLiteral("C%1").arg(numero);
}

} // namespace

namespace {

// A line's field count; false (a finding) when it is not the kind's.
bool verificaCampos(const platform::CsvFile &arquivo, int i, const TipoHistoricoSim &t,
                    std::vector<FalhaArquivoSim> &falhas)
{
    const int n = int(t.tipo.campos.size());
    const int linha = arquivo.record(i).line;
    const int held = int(arquivo.record(i).fields.size());
    if (held < n || held > n + t.perfil.naoLidos) {
        const int posicao = held < n ? held + 1 : n + 1;
        falhas.push_back({arquivo.fileName(), linha, posicao <= n ? nomeDoCampo(t, posicao) : QString(),
                          held < n ? QStringLiteral("%1 campos; a linha termina no campo %2").arg(n).arg(held)
                                   : QStringLiteral("%1 campos; a linha tem %2 (outro leiaute)")
                                         .arg(n + t.perfil.naoLidos)
                                         .arg(held)});
        return false;
    }
    return true;
}

// Every fault of one taken line: its field count, then each field.
void verificaLinha(const platform::CsvFile &arquivo, int i, const TipoHistoricoSim &t,
                   std::vector<FalhaArquivoSim> &falhas)
{
    const int n = int(t.tipo.campos.size());
    const int linha = arquivo.record(i).line;
    if (!verificaCampos(arquivo, i, t, falhas))
        return;
    for (int p = 1; p <= n; ++p) {
        try {
            arquivo.value(i, p, t.tipo.campos[std::size_t(p - 1)].formato);
        } catch (const platform::CsvFieldError &e) {
            falhas.push_back({arquivo.fileName(), linha, nomeDoCampo(t, p), motivo(e.message())});
        }
    }
}

// The file of a kind, read; a fault of its name or code page is recorded and
// gives no file.
std::optional<platform::CsvFile> abreArquivo(const ContextoHistoricoSim &ctx, const TipoHistoricoSim &t,
                                             std::vector<FalhaArquivoSim> &falhas)
{
    const QString nome = nomeDoArquivo(ctx, t.tipo);
    QString caminho;
    try {
        caminho = LocalizaArquivoSim(ctx.pasta, nome);
    } catch (const platform::CsvFieldError &e) {
        falhas.push_back({nome, 0, QString(), e.message()});
        return std::nullopt;
    }
    if (caminho.isEmpty())
        return platform::CsvFile::read(QDir(ctx.pasta).filePath(nome));
    platform::CsvFile arquivo = platform::CsvFile::read(caminho);
    try {
        arquivo.checkText();
    } catch (const platform::CsvFieldError &e) {
        // "Arquivo X, linha L, campo F: why"
        const QString m = e.message();
        const int l = m.indexOf(QStringLiteral("linha ")), c = m.indexOf(QStringLiteral("campo "));
        const int linha = l < 0 ? 0 : m.mid(l + 6).section(u',', 0, 0).toInt();
        const int campo = c < 0 ? 0 : m.mid(c + 6).section(u':', 0, 0).toInt();
        falhas.push_back({arquivo.fileName(), linha, campo > 0 ? nomeDoCampo(t, campo) : QString(), motivo(m)});
        return std::nullopt;
    }
    return arquivo;
}

} // namespace

std::vector<FalhaArquivoSim> VerificaArquivosHistoricoSim(const ContextoHistoricoSim &ctx,
                                                          const std::vector<TipoHistoricoSim> &tipos)
{
    std::vector<FalhaArquivoSim> falhas;
    for (const TipoHistoricoSim &t : tipos) {
        const std::optional<platform::CsvFile> arquivo = abreArquivo(ctx, t, falhas);
        if (!arquivo)
            continue;
        // A line skipped by its first field is still read whole.
        for (int i = 0; i < arquivo->size(); ++i)
            if (ImportacaoSim::primeiroCampoDeTres(*arquivo, i))
                verificaLinha(*arquivo, i, t, falhas);
            else
                verificaCampos(*arquivo, i, t, falhas);
    }
    return falhas;
}

namespace {

// What a refused row of a kind does beyond being left out.
void recusaDoTipo(const TipoHistoricoSim &t, const QString &mensagem, const QString &arquivo, int linha)
{
    switch (t.recusa) {
    case RecusaHistoricoSim::Silenciosa:
        return;
    case RecusaHistoricoSim::MostraForaDeChaves:
        if (mensagem.contains(QLatin1String("FOREIGN KEY")) || mensagem.contains(QLatin1String("PRIMARY")))
            return;
        [[fallthrough]];
    case RecusaHistoricoSim::Mostra:
        MensagemImportacaoSim(mensagem);
        return;
    case RecusaHistoricoSim::Para:
        ParaImportacaoSim(QStringLiteral("Arquivo %1, linha %2: %3").arg(QFileInfo(arquivo).fileName()).arg(linha).arg(mensagem));
    }
}

// The register row a payroll or patrimony step writes itself: its title as
// it stands, its total as given (an empty text for none), no governo.
void registroDoPasso(platform::Database &db, const QString &competencia, const TipoHistoricoSim &t,
                     const QString &arquivo, int linhas, const QString &somatorio)
{
    db.exec(s("INSERT INTO SIM_ARQUIVOS (LINHAS, ARQUIVO, NOME, SOMATORIO, MESANO, BLOCO, ORDEM, CODARQ) VALUES "
              "(:LINHAS, :ARQUIVO, :NOME, :SOMATORIO, :MESANO, :BLOCO, :ORDEM, :CODARQ)"),
            {{s("LINHAS"), QString::number(linhas)},
             {s("ARQUIVO"), arquivo},
             {s("NOME"), t.tipo.nome},
             {s("SOMATORIO"), somatorio},
             {s("MESANO"), competencia},
             {s("BLOCO"), t.bloco},
             {s("ORDEM"), t.ordem},
             {s("CODARQ"), t.tipo.codigo}});
}

const QString TextoNovaCompetencia = s(" - Há Histórico de Competencias Posteriores! ");

void para(const QString &mensagem)
{
    ParaImportacaoSim(mensagem);
}

// The competence MMYYYY as YYYYMM, which orders by year, then month.
QString chaveCompetencia(const QString &coluna)
{
    return QStringLiteral("SUBSTRING(%1 FROM 3 FOR 4) || SUBSTRING(%1 FROM 1 FOR 2)").arg(coluna);
}

// Budget mode's wipe: the budget kinds' history, the register and the
// findings; with CheckBox1 also the registry and budget tables.
void apagaOrcamento(const ContextoHistoricoSim &ctx, platform::Database &db)
{
    if (!db.exists(s("SELECT FIRST 1 1 FROM SIM_OR103")))
        return;
    if (!platform::prompt().question(s("Confirmação"), s("Já Exitem Dados no Banco, Apaga Dados Existentes??"), true,
                                     platform::PromptIcon::Question))
        return;
    ConfirmaApagarRegistroSim(db);
    for (const char *tabela : {"SIM_ARQUIVOS", "SIM_EP2004", "SIM_PA203", "SIM_PG205", "SIM_DE202", "SIM_RE201",
                               "SIM_UO104", "SIM_OR103", "SIM_ERROS"})
        db.exec(s("DELETE FROM ") + s(tabela));
    if (!ctx.inserirBanco)
        return;
    for (const char *tabela : {"DOTACOESPORFONTE", "DOTACOES", "PROJETOSATIVIDADES", "PROGRAMAS", "SUBELEMENTODESPESA",
                               "PREVISAOFONTERECEITA", "ORCAMENTORECEITA", "PESSOA", "RPPROJETOATIVIDADE", "RPUNIDADE",
                               "UND_ORC_ORD", "UND_ORC_UND_GES", "UNIDADEGESTORA", "UNIDADEORCAMENTARIA", "ORGAO"})
        db.exec(s("DELETE FROM ") + s(tabela));
}

} // namespace

namespace {

// The registry rows of one budget line (CheckBox1): C<n> is the line's field
// n (counted from 1); "AA" revenue takes the collecting unit (MaskEdit3).
void linhaDoCadastro(LinhasOrcamentoSim &c, const QString &prefixo, const RegistroImportacaoSim &r,
                     const QString &natureza, const QString &nomeProjeto, const QString &arrecadadora)
{
    const auto f = [&r](int n) { return r.texto(n); };
    if (prefixo == QLatin1String("OR")) {
        if (f(4) != QLatin1String("AA"))
            c.orgao({f(4), f(6), f(5), f(7), f(8), f(9), f(10), f(11), f(12)});
    } else if (prefixo == QLatin1String("UO")) {
        if (f(4) != QLatin1String("AA"))
            c.unidade({f(4), f(5), f(6), f(7), f(8)});
    } else if (prefixo == QLatin1String("RE")) {
        c.naturezaReceita(natureza, f(9));
        const bool aa = f(4) == QLatin1String("AA");
        ReceitaSim receita;
        receita.natureza = natureza;
        receita.nome = f(9);
        receita.orgao = aa ? arrecadadora.left(2) : f(4);
        receita.unidade = aa ? arrecadadora.mid(2, 2) : f(5);
        receita.orgaoUnidade = aa ? arrecadadora : f(4) + f(5);
        receita.abreviacao = f(5);
        receita.fonte = f(7) + f(8);
        receita.exercicio = f(3);
        receita.previsao = r.dinheiro(10);
        c.receita(receita);
    } else if (prefixo == QLatin1String("DE")) {
        c.naturezaDespesa(f(6), f(7));
    } else if (prefixo == QLatin1String("PA")) {
        c.programa(f(8), f(6), f(7), f(12));
        c.projeto({f(4), f(5), f(6), f(7), f(8), f(9), f(10), f(11), nomeProjeto, f(12)});
    } else if (prefixo == QLatin1String("EP")) {
        DotacaoSim d{f(4), f(5), f(6), f(7), f(8), f(9), f(10), f(11), f(12), f(13) + f(14), r.dinheiro(15)};
        c.dotacao(d);
    }
}

} // namespace

void ConfirmaApagarRegistroSim(platform::Database &db)
{
    // The register holds monthly competences too (their lock rows among
    // them): they go with it, so the user is asked again.
    if (db.exists(s("SELECT FIRST 1 1 FROM SIM_ARQUIVOS WHERE MESANO IS NOT NULL AND SUBSTRING(MESANO FROM 1 FOR 2) "
                    "<> '00' AND CHAR_LENGTH(MESANO) = 6")))
        ConfirmaImportacaoSim(s("O registro dos arquivos do SIM tem competências mensais (e seus bloqueios), "
                                "que também serão apagadas. Confirma?"));
}

void RecusaReceitaHistoricoSim(platform::Database &db, const QString &mensagemBanco, const QString &rubrica, int linha,
                               std::optional<int> governo)
{
    const QString tabela = s("Orç. Receita");
    if (mensagemBanco.contains(QLatin1String("FOREIGN KEY")))
        InsereErroSim(db, OcorrenciaErro, tabela, tabela, QString(),
                      s("Código da conta não localizado na tabela de Natureza"), rubrica, rubrica, linha, governo);
    else if (mensagemBanco.contains(QLatin1String("PRIMARY")))
        InsereErroSim(db, s("Aviso"), tabela, tabela, QString(), s("Registro já Existe no Banco"), rubrica, rubrica,
                      linha, governo);
    else
        InsereErroSim(db, OcorrenciaErro, tabela, tabela, QString(), mensagemBanco, rubrica, rubrica, linha, governo);
}

void RegistraTipoHistoricoSim(platform::Database &db, const QString &competencia, const TipoHistoricoSim &t,
                              const QString &arquivo, int tomados, const Currency &totalCorrente)
{
    const auto somaEm = [&](const QString &tabela, const QString &colunaCompetencia, const QString &coluna,
                            const QString &condicao) {
        return Currency::fromVariant(db.scalar(QStringLiteral("SELECT SUM(%1) FROM %2 WHERE %3 = :COMP%4")
                                                   .arg(coluna, tabela, colunaCompetencia,
                                                        condicao.isEmpty() ? QString() : s(" AND ") + condicao),
                                               {{s("COMP"), competencia}}));
    };
    const auto soma = [&](const QString &coluna, const QString &condicao) {
        return somaEm(t.tipo.tabela, t.tipo.colunaCompetencia, coluna, condicao);
    };
    const auto somaDoArquivo = [&] {
        if (t.tabelaSomatorio.isEmpty())
            return soma(t.colunaSomatorio, QString());
        return somaEm(t.tabelaSomatorio, t.tabelaSomatorio.mid(4, 2) + s("_COMPETENCIA"), t.colunaSomatorio,
                      QString());
    };
    if (t.registroPor == RegistroHistoricoSim::PeloPasso) {
        QString somatorio = QStringLiteral("");
        if (t.campoTotalCorrente > 0)
            somatorio = totalCorrente.formatBr();
        else if (!t.colunaSomatorio.isEmpty())
            somatorio = somaDoArquivo().formatBr();
        registroDoPasso(db, competencia, t, arquivo, tomados, somatorio);
    } else {
        const Currency total = t.colunaSomatorio.isEmpty() ? Currency() : somaDoArquivo();
        RegistraArquivoSim(db, competencia, t.tipo.codigo, arquivo, t.tipo.nome, t.bloco, t.ordem, tomados, total);
    }
    for (const TotalHistoricoSim &linha : t.totais) {
        const Currency valor = soma(linha.coluna, linha.condicao);
        if (linha.sempre || valor > Currency())
            RegistraArquivoSim(db, competencia, QString(), QString(), QString(), t.bloco, linha.ordem, 0, valor);
    }
}

void AbreOrcamentoNoAnoSim(platform::Database &db, int ano)
{
    const QDate abertura(ano, 1, 1);
    for (const auto &[tabela, coluna] : std::initializer_list<std::pair<const char *, const char *>>{
             {"DOTACOES", "DOTDATAABERTURA"},
             {"DOTACOESPORFONTE", "DPFDATA"},
             {"ORCAMENTORECEITA", "ORCDATABERTURA"},
             {"PREVISAOFONTERECEITA", "PREDATA"},
             {"ORGAO", "ORGDATAABERTURA"},
             {"UNIDADEORCAMENTARIA", "UNDDATAABERTURA"}})
        db.exec(QStringLiteral("UPDATE %1 SET %2 = :DATA").arg(s(tabela), s(coluna)), {{s("DATA"), abertura}});
}

bool ItensGravadosHistoricoSim::novo(platform::Database &db, const TipoHistoricoSim &t, const QString &item)
{
    if (!m_itens) {
        m_itens.emplace();
        const QString coluna = t.tipo.campos[std::size_t(t.campoJaGravado - 1)].coluna;
        platform::Query q(db, QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 IS NOT NULL").arg(coluna, t.tipo.tabela));
        q.exec();
        while (q.next())
            m_itens->insert(q.value(0).toString());
    }
    if (m_itens->contains(item))
        return false;
    m_itens->insert(item);
    return true;
}

std::vector<PatrimonioHistoricoSim> TiposPatrimonioHistoricoSim(LayoutBensSim layout)
{
    PerfilLeituraSim classificacao;
    classificacao.colunas = {{7, s("BP_CLASSIFICACAO")}};
    classificacao.formatos = {{7, {platform::CsvType::Integer, 0}}};
    return {{DescricaoBensBP980(layout), "importa Bens Incorporados BP-980", "56/66", "BENS PATRIMONIAS", "BP_VALOR_BEM",
             classificacao},
            {DescricaoBensEmpenhoBN983(), "Bens por Notas de Empenho BN-983", "57/66", "BENS POR NOTAS DE EMPENHO", "", {}},
            {DescricaoBensUnidadeBO981(), "Bens por Unidade Orçamentária BO-981", "58/66",
             "Bens por Unidade Orçamentária", "", {}},
            {DescricaoReavaliacaoRB982(), "Baixas de Bens Incorporados RB-982", "59/66", "Baixas de Bens Incorporados",
             "RB_VALOR_BEM", {}}};
}

TipoHistoricoSim TipoFolhaHistoricoSim(const TipoImportacaoSim &folha, const QString &titulo, const QString &passo,
                                       bool comGoverno)
{
    TipoHistoricoSim t;
    t.tipo = folha;
    t.tipo.titulo = titulo;
    t.tipo.passo = passo;
    t.tipo.tpEnvio.clear();
    t.tipo.fixos.clear();
    t.tipo.textoVazio = true;
    t.tipo.comGoverno = comGoverno;
    t.tipo.extensao = s("CPF");
    t.bloco = s("B");
    t.ordem = s("3");
    t.registroPor = RegistroHistoricoSim::PeloPasso;
    return t;
}

ContextoImportacaoSim ContextoImportacaoDeHistoricoSim(const ContextoHistoricoSim &ctx, const QString &competencia)
{
    ContextoImportacaoSim c;
    c.competencia = competencia;
    c.pastaOrigem = ctx.pasta;
    c.mostraArquivo = ctx.mostraArquivo;
    c.progressoArquivo = ctx.progressoArquivo;
    c.progressoGeral = ctx.progressoGeral;
    c.processaEventos = ctx.processaEventos;
    return c;
}

void ImportaHistoricoSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    ctx.marcaErro = false;
    const std::optional<int> governo = GovernoImportacaoSim(ctx);
    if (!governo)
        para(s("Governo não informado"));
    // 2. A window opened for the budget import needs the standard histories.
    if (ctx.tag > 0 && !db.exists(s("select * from HISTORICOPADRAO order by HISCOD")))
        para(s("Tabela HISTORICOPADRAO sem registros"));
    const QString ano = ctx.competencia.mid(2, 4), mes = ctx.competencia.left(2);

    // 4. Revenue of the collecting unit "AA" needs the centralising unit.
    if (ctx.unidadeArrecadadora.isEmpty()) {
        const QString re = LocalizaArquivoSim(ctx.pasta, s("RE") + ano + mes + s(".ORC"));
        if (!re.isEmpty()) {
            const platform::CsvFile receita = platform::CsvFile::read(re);
            for (int i = 0; i < receita.size(); ++i)
                if (receita.text(i, 4) == QLatin1String("AA")) {
                    MensagemImportacaoSim(s("Informe a Unidade Arrecadadora para as Receitas da Unidade AAAA"));
                    if (ctx.focoUnidadeArrecadadora)
                        ctx.focoUnidadeArrecadadora();
                    platform::silentAbort();
                }
        }
    }
    // 5.
    const int tipoEntidade = int(db.scalar(s("SELECT FIRST 1 ENTTIPO FROM ENTIDADE")).toLongLong());
    if (ctx.progressoArquivo)
        ctx.progressoArquivo(0);
    if (ctx.progressoGeral)
        ctx.progressoGeral(0);

    // The kinds of the mode and their order.
    std::vector<TipoHistoricoSim> tipos = TiposOrcamentoHistoricoSim(db, ctx.competencia, ctx.orcamento, ctx.unidade);
    if (!ctx.orcamento) {
        for (TipoHistoricoSim &t : TiposCadastroBalancoHistoricoSim(db, ctx.competencia))
            tipos.push_back(std::move(t));
        for (TipoHistoricoSim &t : TiposReceitaLicitacaoHistoricoSim(db, ctx.competencia))
            tipos.push_back(std::move(t));
        for (TipoHistoricoSim &t : TiposDocumentosHistoricoSim(db, ctx.competencia))
            tipos.push_back(std::move(t));
        for (TipoHistoricoSim &t : TiposCreditoFolhaPatrimonioHistoricoSim(db, ctx.competencia))
            tipos.push_back(std::move(t));
    }
    const std::vector<PassoHistoricoSim> passos = OrdemPassosHistoricoSim(ctx.orcamento, tipos);

    // Budget mode stores its kinds under "00" and the year.
    ContextoImportacaoSim importacao =
        ContextoImportacaoDeHistoricoSim(ctx, ctx.orcamento ? s("00") + ano : ctx.competencia);
    importacao.governo = *governo;
    importacao.localiza = [pasta = ctx.pasta](const QString &nome) {
        const QString caminho = LocalizaArquivoSim(pasta, nome);
        return caminho.isEmpty() ? QDir(pasta).filePath(nome) : caminho;
    };
    const int numeroPassos = ctx.orcamento ? 7 : 66;
    std::optional<ImportacaoSim> execucao;
    execucao.emplace(importacao, db, QString(), numeroPassos);
    ImportacaoSim &run = *execucao;
    run.inicia();

    // 6. History of a later competence of the governo.
    const QVariant posterior = db.scalar(
        s("SELECT FIRST 1 BD_COMPETENCIA FROM SIM_BD302 WHERE ") + chaveCompetencia(s("BD_COMPETENCIA"))
            + s(" > :CHAVE AND GOVERNO = :PGOV ORDER BY ") + chaveCompetencia(s("BD_COMPETENCIA")) + s(" DESC"),
        {{s("CHAVE"), ano + mes}, {s("PGOV"), *governo}});
    if (!posterior.isNull())
        para(posterior.toString() + TextoNovaCompetencia);

    // 7. History of this competence: replace, cancel or add.
    SimContexto limpeza;
    if (ctx.sim)
        limpeza = *ctx.sim;
    limpeza.PorGoverno = true;
    limpeza.GovernoAtual = *governo;
    limpeza.Competencia = ctx.competencia;
    if (ctx.sim)
        limpeza.PastaSaida = PastaMensalSim(limpeza);
    bool substituida = false;
    if (db.exists(s("SELECT FIRST 1 1 FROM SIM_BD302 WHERE BD_COMPETENCIA = :PARAM1 AND GOVERNO = :PGOV"),
                  {{s("PARAM1"), ctx.competencia}, {s("PGOV"), *governo}})) {
        using B = platform::PromptButton;
        const B escolha = platform::prompt().buttons(
            s("Existem dados para esta competência ") + s(". Substitui Arquivos existentes, Cancela ou Adiciona Arquivos"),
            platform::PromptIcon::Question, {B::Yes, B::No, B::OK},
            {s("Substituir"), s("Cancelar"), s("Adicionar")});
        if (escolha == B::No)
            para(s("Importação Cancelada"));
        if (escolha == B::Yes) {
            // The clearing would keep or take the cadastral rows by the SIM
            // window's entity and their send type; the import's own rows of
            // the governo go whatever window opened it (an autarchy's, with
            // no governo, stay), or the corrected lines would meet the old keys.
            static const QSet<QString> cadastrais{s("GE"), s("CB"), s("XC"), s("UG"), s("OD")};
            QSet<QString> tabelasCadastrais;
            for (const TipoHistoricoSim &t : tipos)
                if (cadastrais.contains(t.tipo.prefixo) && !t.tipo.colunaCompetencia.isEmpty())
                    tabelasCadastrais.insert(t.tipo.tabela);
            LimpaHistoricoCompetenciaSim(limpeza, db, tabelasCadastrais);
            for (const TipoHistoricoSim &t : tipos)
                if (tabelasCadastrais.contains(t.tipo.tabela))
                    db.exec(s("DELETE FROM %1 WHERE %2 = :COMP AND GOVERNO = :PGOV")
                                .arg(t.tipo.tabela, t.tipo.colunaCompetencia),
                            {{s("COMP"), ctx.competencia}, {s("PGOV"), *governo}});
            db.exec(s("DELETE FROM SIM_ARQUIVOS WHERE MESANO = :PARAM1 AND CODARQ = :CODARQ AND GOVERNO = :PGOV"),
                    {{s("PARAM1"), ctx.competencia}, {s("CODARQ"), s("000")}, {s("PGOV"), *governo}});
            substituida = true;
            MensagemImportacaoSim(s("Importar Novamente"));
        } else if (escolha == B::OK) {
            if (CompetenciaBloqueadaSim(db, limpeza))
                para(s("Operação rejeitada. Arquivos do SIM Já Gerados e o Sistema encontra-se bloqueado para a "
                       "compet~encia selecionada."));
            MensagemImportacaoSim(s("Importação Complementar"));
        }
    }

    // 8. Budget mode's wipe.
    if (ctx.orcamento)
        apagaOrcamento(ctx, db);

    // 9. The month as a number.
    bool mesValido = false;
    mes.toInt(&mesValido);
    if (!mesValido)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(mes));

    // 10. The database holds the source columns of the budget submission.
    if (!db.exists(s("select * from rdb$relation_fields where RDB$RELATION_FIELDS.rdb$relation_name = :ptab AND "
                     "RDB$RELATION_FIELDS.RDB$FIELD_NAME = :pcampo"),
                   {{s("ptab"), s("SIM_RE201")}, {s("pcampo"), s("RE_GRUPO_FONTE")}}))
        para(s("Banco de dados desatualizado. Atualize o banco de dados com os novos campos do SIM Orçamento e importe "
               "novamente"));
    if (ctx.processaEventos)
        ctx.processaEventos();

    // The steps. Each file is checked as it is read: at the first fault the
    // run stores nothing more, checks the files left and ends with every
    // fault in the findings, its transaction rolled back.
    std::vector<FalhaArquivoSim> falhas;
    // The key procedures run once per taken RE and EP line; their output is
    // not read.
    platform::Query chaveReceita(db, s("EXECUTE PROCEDURE SP_GEN_ORCAMENTORECEITA_ID"));
    platform::Query chaveDotacao(db, s("EXECUTE PROCEDURE SP_GEN_DOTACOES_ID"));
    // The budget registry rows (CheckBox1).
    LinhasOrcamentoSim cadastro(db);
    cadastro.mensagem = [](const QString &texto) { MensagemImportacaoSim(texto); };
    cadastro.linhaEditor = ctx.linhaEditor;
    cadastro.processaEventos = ctx.processaEventos;
    cadastro.progresso = ctx.progressoTexto;
    const QString arrecadadora = ctx.unidadeArrecadadora;
    int arquivosComLinhas = 0;
    // The items of the payroll already stored, read once (with the run's own
    // added as they go in).
    ItensGravadosHistoricoSim itensGravados;
    for (const PassoHistoricoSim &passo : passos) {
        if (!passo.titulo.isEmpty() && ctx.mostraArquivo)
            ctx.mostraArquivo(passo.titulo, passo.passo);
        if (passo.tipo) {
            const TipoHistoricoSim &t = *passo.tipo;
            const bool receita = t.tipo.prefixo == QLatin1String("RE");
            const bool elementos = t.tipo.prefixo == QLatin1String("EP");
            Currency totalCorrente;
            bool viuAA = false;
            const std::optional<platform::CsvFile> arquivo = abreArquivo(ctx, t, falhas);
            if (arquivo) {
                const int tomados = run.importaArquivo(
                    *arquivo, t.tipo, false,
                    [&](RegistroImportacaoSim &r) {
                        if (!falhas.empty())
                            return;
                        if (t.corrigeAA && r.texto(4) == QLatin1String("AA"))
                            viuAA = true;
                        if (t.campoTotalCorrente > 0)
                            totalCorrente += r.dinheiro(t.campoTotalCorrente);
                        if (t.campoJaGravado > 0 && !itensGravados.novo(db, t, r.texto(t.campoJaGravado)))
                            return;
                        if (receita)
                            chaveReceita.exec();
                        if (elementos)
                            chaveDotacao.exec();
                        const QString prefixo = t.tipo.prefixo;
                        QString rubrica, natureza, nomeProjeto;
                        if (receita) {
                            natureza = r.texto(6);
                            rubrica = natureza.left(12);
                            r.define(6, rubrica);
                            r.acrescenta(s("RE_CD_RUBRICA_COM"), natureza.mid(12, 3));
                        }
                        if (prefixo == QLatin1String("PA")) {
                            nomeProjeto = r.texto(13);
                            r.define(13, nomeProjeto.left(12));
                        }
                        if (t.ajusta)
                            t.ajusta(r);
                        const std::optional<QString> recusa = run.insere(r);
                        // A refused history row of the other kinds is left out.
                        if (recusa && receita)
                            RecusaReceitaHistoricoSim(db, *recusa, rubrica, r.linhaArquivo(), governo);
                        if (recusa)
                            recusaDoTipo(t, *recusa, arquivo->fileName(), r.linhaArquivo());
                        if (ctx.inserirBanco)
                            linhaDoCadastro(cadastro, prefixo, r, natureza, nomeProjeto, arrecadadora);
                    },
                    t.toma ? t.toma : ImportacaoSim::primeiroCampoDeTres,
                    [&](const platform::CsvFile &f, int i, const platform::CsvFieldError &) {
                        verificaLinha(f, i, t, falhas);
                    });
                if (tomados > 0)
                    ++arquivosComLinhas;
                if (receita && cadastro.marcaErro) {
                    ctx.marcaErro = true;
                    if (ctx.mostraEditor)
                        ctx.mostraEditor();
                }
                if (tomados > 0 && falhas.empty() && t.registra && (!t.registraAteCamara || tipoEntidade < 3))
                    RegistraTipoHistoricoSim(db, ctx.competencia, t, nomeDoArquivo(ctx, t.tipo), tomados,
                                             totalCorrente);
                if (viuAA && falhas.empty())
                    t.corrigeAA(db, ctx.competencia, *governo);
            }
        }
        run.arquivoProcessado();
    }
    if (!falhas.empty()) {
        execucao.reset();
        for (const FalhaArquivoSim &f : falhas)
            InsereErroSim(db, OcorrenciaErro, f.arquivo, s("Importação SIM"), f.campo, f.erro, QString(), QString(),
                          f.linha, governo);
        if (ctx.abreRelatorio)
            ctx.abreRelatorio();
        platform::silentAbort();
    }
    // The close of budget mode (BitBtn5Click): the budget registry opens on
    // 1 January of the year, ticked or not.
    if (ctx.orcamento)
        AbreOrcamentoNoAnoSim(db, ano.toInt());
    // The close of a monthly run marks the month as produced and locked,
    // only when it read a file of the month: an empty folder locks nothing.
    if (!ctx.orcamento) {
        if (arquivosComLinhas == 0)
            para(s("Nenhum arquivo do SIM da competência foi importado"));
        SimGravaFechoImportado(db, ctx.competencia, *governo);
    }
    run.confirma();
    if (substituida)
        ApagaArquivosCompetenciaSim(limpeza);
    if (ctx.orcamento)
        MensagemImportacaoSim(ctx.marcaErro ? s("Arquivos do Sim Orçamento com Erros! ")
                                            : s("Arquivos do Sim Orçamento com Sucesso! "));
    else
        MensagemImportacaoSim(s("Arquivos do Sim Importados com Sucesso! "));
}

// --- The autarchy's files ----------------------------------------------------

void ImportaAutarquiaSim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    ctx.marcaErro = false;
    const QString ano = ctx.competencia.mid(2, 4), mes = ctx.competencia.left(2);
    // 1. A competence the SIM generated (its payroll and patrimony rows aside).
    if (db.exists(s("SELECT FIRST 1 1 FROM SIM_ARQUIVOS WHERE MESANO = :MESANO AND ORDEM IS NOT NULL AND ORDEM <> '' "
                    "AND ORDEM NOT IN ('3', '4')"),
                  {{s("MESANO"), ctx.competencia}}))
        para(s("Sim desta competência já gerado!!!"));
    const QString municipio =
        ctx.sim && !ctx.sim->CodigoMunicipio.isEmpty() ? ctx.sim->CodigoMunicipio : ctx.codigoMunicipio;

    // The kinds: RE of the budget stretch, the four cadastral ones; "I", no governo.
    std::vector<TipoHistoricoSim> orcamento = TiposOrcamentoHistoricoSim(db, ctx.competencia, true, ctx.unidade);
    std::vector<TipoHistoricoSim> cadastro = TiposCadastroBalancoHistoricoSim(db, ctx.competencia);
    std::vector<TipoHistoricoSim> tipos;
    for (TipoHistoricoSim &t : orcamento)
        if (t.tipo.prefixo == QLatin1String("RE"))
            tipos.push_back(std::move(t));
    for (const char *prefixo : {"GE", "XC", "OD", "UG"})
        for (TipoHistoricoSim &t : cadastro)
            if (t.tipo.prefixo == QLatin1String(prefixo))
                tipos.push_back(std::move(t));
    for (TipoHistoricoSim &t : tipos) {
        t.tipo.tpEnvio = s("I");
        t.tipo.comGoverno = false;
        t.registra = false;
    }
    TipoHistoricoSim &re = tipos.front();
    // RE's competence: "00" and the year in budget mode.
    re.tipo.colunaCompetencia.clear();
    const QString competenciaReceita = ctx.orcamento ? s("00") + ano : ctx.competencia;
    const QString filtro = soNumeros(ctx.unidade);
    re.toma = [filtro](const platform::CsvFile &f, int i) {
        return ImportacaoSim::primeiroCampoDeTres(f, i) && (filtro.isEmpty() || f.text(i, 4) + f.text(i, 5) == filtro);
    };
    tipos[1].tipo.passo = s("1/5");

    ContextoImportacaoSim importacao = ContextoImportacaoDeHistoricoSim(ctx, ctx.competencia);
    std::optional<ImportacaoSim> execucao;
    execucao.emplace(importacao, db, QString(), 4);
    ImportacaoSim &run = *execucao;
    run.inicia();

    // 2. The earlier import of the competence ("I" and unmarked rows).
    for (const auto &[tabela, coluna, arquivo] : std::initializer_list<std::tuple<const char *, const char *, const char *>>{
             {"SIM_CX107", "CX_COMPETENCIA", "XC"},
             {"SIM_OD109", "OD_COMPETENCIA", "OD"},
             {"SIM_GE101", "GE_COMPETENCIA", "GE"},
             {"SIM_UG108", "UG_COMPETENCIA", "UG"},
             {"SIM_RE201", "RE_COMPETENCIA", "RE"}}) {
        db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = :COMP AND (TPENVIO = 'I' OR TPENVIO IS NULL OR TPENVIO = '')")
                    .arg(s(tabela), s(coluna)),
                {{s("COMP"), ctx.competencia}});
        if (ctx.mostraArquivo)
            ctx.mostraArquivo(s("Apagado Histórico do ") + s(arquivo), QString());
        if (ctx.processaEventos)
            ctx.processaEventos();
    }

    platform::Query chaveReceita(db, s("EXECUTE PROCEDURE SP_GEN_ORCAMENTORECEITA_ID"));
    LinhasOrcamentoSim linhas(db);
    linhas.mensagem = [](const QString &texto) { MensagemImportacaoSim(texto); };
    std::vector<FalhaArquivoSim> falhas;
    const std::map<QString, QString> obrigatorios{
        {s("GE"), s("GESTORES")}, {s("XC"), s("CONTAS EXTRA")}, {s("OD"), s("ORDENADORES")}};
    for (const TipoHistoricoSim &t : tipos) {
        const bool receita = t.tipo.prefixo == QLatin1String("RE");
        const bool gestores = t.tipo.prefixo == QLatin1String("GE");
        int tomados = 0;
        const std::optional<platform::CsvFile> arquivo = abreArquivo(ctx, t, falhas);
        if (arquivo)
            tomados = run.importaArquivo(
                *arquivo, t.tipo, false,
                [&](RegistroImportacaoSim &r) {
                    if (!falhas.empty())
                        return;
                    if (gestores && r.texto(2) != municipio)
                        para(s("Código do Município Inválido"));
                    QString natureza;
                    if (receita) {
                        chaveReceita.exec();
                        natureza = r.texto(6);
                        r.define(6, natureza.left(12));
                        r.acrescenta(s("RE_COMPETENCIA"), competenciaReceita);
                    }
                    run.insere(r);
                    if (receita && ctx.inserirBanco) {
                        linhas.naturezaReceita(natureza, r.texto(9));
                        const bool aa = r.texto(4) == QLatin1String("AA");
                        ReceitaSim rr;
                        rr.natureza = natureza;
                        rr.nome = r.texto(9);
                        rr.orgao = aa ? ctx.unidadeArrecadadora.left(2) : r.texto(4);
                        rr.unidade = aa ? ctx.unidadeArrecadadora.mid(2, 2) : r.texto(5);
                        rr.orgaoUnidade = aa ? ctx.unidadeArrecadadora : r.texto(4) + r.texto(5);
                        rr.abreviacao = r.texto(5).left(30);
                        rr.fonte = s("0101");
                        rr.descricaoFonte = s("Recursos Próprios ou Ordinários");
                        rr.previsao = r.dinheiro(10);
                        linhas.receita(rr);
                    }
                },
                t.toma ? t.toma : ImportacaoSim::primeiroCampoDeTres,
                [&](const platform::CsvFile &f, int i, const platform::CsvFieldError &) {
                    verificaLinha(f, i, t, falhas);
                });
        const auto obrigatorio = obrigatorios.find(t.tipo.prefixo);
        if (falhas.empty() && obrigatorio != obrigatorios.end() && mes == QLatin1String("01") && tomados == 0)
            para(s("Arquivo Obrigatório Não Encontrado - ") + obrigatorio->second);
        if (!receita)
            run.arquivoProcessado();
    }
    if (!falhas.empty()) {
        execucao.reset();
        for (const FalhaArquivoSim &f : falhas)
            InsereErroSim(db, OcorrenciaErro, f.arquivo, s("Importação SIM"), f.campo, f.erro, QString(), QString(),
                          f.linha);
        if (ctx.abreRelatorio)
            ctx.abreRelatorio();
        platform::silentAbort();
    }
    run.confirma();
    MensagemImportacaoSim(s("Importação Concluída"));
}
