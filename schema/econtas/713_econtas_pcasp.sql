-- What the revenue entries of the layout on the public-sector plan before
-- 2015 read beside the suite's tables: the court's resource type of a
-- resource source and the resource of a bank movement; each added only where
-- the suite has not added it already.
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'FONTERECURSO' AND RDB$FIELD_NAME = 'FONTIPORECURSOTCMPA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE FONTERECURSO ADD FONTIPORECURSOTCMPA INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'MOV_BANCO' AND RDB$FIELD_NAME = 'MBARECURSO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE MOV_BANCO ADD MBARECURSO VARCHAR(10)';
END^
SET TERM ; ^
