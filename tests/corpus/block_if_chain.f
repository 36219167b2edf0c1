C     GRADE TABLE: A LONG ELSE IF CHAIN, NESTED BLOCK IFS AND A
C     LOGICAL IF ON EVERY BRANCH.
      SUBROUTINE GRADE(SCORE,N,COUNTS)
      INTEGER N,COUNTS(6),I
      REAL SCORE(N),S
      DO 5 I=1,6
    5 COUNTS(I)=0
      DO 50 I=1,N
         S=SCORE(I)
         IF(S.LT.0.0.OR.S.GT.100.0) THEN
            COUNTS(6)=COUNTS(6)+1
         ELSE IF(S.GE.90.0) THEN
            COUNTS(1)=COUNTS(1)+1
         ELSE IF(S.GE.80.0) THEN
            IF(S.GE.85.0) THEN
               COUNTS(1)=COUNTS(1)+1
            ELSE
               COUNTS(2)=COUNTS(2)+1
            END IF
         ELSEIF(S.GE.70.0)THEN
            COUNTS(3)=COUNTS(3)+1
         ELSE IF (S .GE. 60.0) THEN
            COUNTS(4)=COUNTS(4)+1
         ELSE
            IF(S.EQ.0.0) THEN
               COUNTS(6)=COUNTS(6)+1
            ELSE IF(S.LT.10.0) THEN
               IF(S.LT.5.0) COUNTS(6)=COUNTS(6)+1
               IF(S.GE.5.0) COUNTS(5)=COUNTS(5)+1
            ELSE
               COUNTS(5)=COUNTS(5)+1
            ENDIF
         ENDIF
   50 CONTINUE
      END
