#pragma once
// The registry windows of this library: their descriptions and window
// factories, registered with the shell at program start.
#include "CadastroBase.h"

class TPrincipal;

namespace registries {
class TCadastroBase;

const DescricaoCadastro &DescricaoBanco();
const DescricaoCadastro &DescricaoAgencia();
const DescricaoCadastro &DescricaoHistoricoPadrao();
const DescricaoCadastro &DescricaoTpUnidadesAdministrativa();
const DescricaoCadastro &DescricaoUnidadeFederativa();
const DescricaoCadastro &DescricaoCidade();
const DescricaoCadastro &DescricaoEntidade();

// The windows, on the main window's connection.
TCadastroBase *CriaBanco(TPrincipal &principal);
TCadastroBase *CriaAgencia(TPrincipal &principal);
TCadastroBase *CriaHistoricoPadrao(TPrincipal &principal);
TCadastroBase *CriaTpUnidadesAdministrativa(TPrincipal &principal);
TCadastroBase *CriaUnidadeFederativa(TPrincipal &principal);
TCadastroBase *CriaCidade(TPrincipal &principal);
TCadastroBase *CriaEntidade(TPrincipal &principal);

// The entity window's CNPJ edit check: 14 digits passing the CNPJ check;
// otherwise "CNPJ Inválido" and the focus stays. True when valid.
bool ValidaCnpjEntidade(TCadastroBase &janela);
// Refills the entity window's city list for the chosen UF.
void CarregaCidadesEntidade(TCadastroBase &janela);

// The entity's telephone and fax edit mask (stored as digits).
extern const QString MascaraFoneEntidade;
// The picture-open dialog of the entity's "Inserir Imagem" ("Abrir Imagem");
// returns the chosen file or "" on cancel. Tests install their own; empty
// restores the dialog.
using EscolhaImagem = std::function<QString(QWidget *dono)>;
void DefineEscolhaImagemEntidade(EscolhaImagem escolha);

// Fills a state list: abbreviations shown, codes (or abbreviations) as data.
void PreencheListaEstados(QComboBox *lista, platform::Database &db, bool valoresSiglas);

// Every description of this library (for the rights declaration).
std::vector<const DescricaoCadastro *> DescricoesCadastros();

}

// Registers the window factories and declares the buttons under rights.
void RegistraModuloCadastros();
