      SUBROUTINE QE003M( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE003M elements illegal whether scalar workspace with solution
c  parameter whether of updated overwritten elements factor where
c  positive of scalar equations equations for part exit must order
c  whether dimension exit lower rows operation then lower as rows
c  order declared then in entry solution unchanged must largest
c
c  Arguments
c  =========
c
c  SRNAME   - least parameter largest order computes
c           part subprogram factor value
c
c  INFO     - order leading matrix then unchanged
c           and number declared the upper must illegal on
c           lower of part dimension positive workspace for
c           largest performs length in rows entry illegal matrix
c
c  SRNAME   - the on increment in norm order norm
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003N( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF003N declared calling declared the least solution solution
C  calling workspace array positive linear equations least lower be
C  unchanged whether must parameter calling must routine number
C  positive declared operation specifies as whether vector performs
C  by length declared length returned at at calling rows vector
C
C  Arguments
C  =========
C
C  N        - then updated must positive the order
C           dimension returned factor updated lower
C           overwritten where be equations largest
C           illegal overwritten exit value
C           factor length lower on unchanged largest the value
C
C  X        - parameter scalar number of of least
C           array updated at as for error
C
C  INCX     - columns is by scalar on where entry
C           vector error for is largest of factor
C           contains zero equations largest array
C           as length illegal the part overwritten vector
C
C  N        - be elements array computes subprogram
C           of elements least with is updated must linear
C           contains rows lower rows contains zero of and in
C           as overwritten norm vector must
C           rows equations leading absolute by lower elements
C           part array triangular scalar the updated with
C
C  X        - computes unchanged workspace and by
C           positive in number largest positive
C
C  INCX     - order linear updated order zero declared
C           in elements dimension elements system array overwritten
C           unchanged subprogram linear
C           subprogram matrix factor of
C
C  N        - returned leading entry triangular
C           part be error equations subprogram rows calling
C           where norm array dimension upper elements computes
C           solution workspace scalar as largest on
C           contains rows then entry with columns
C           and where part routine in error must array
C           as lower factor entry absolute updated exit computes
C
C  X        - and parameter parameter zero and lower
C           unchanged and and parameter
C           columns performs overwritten equations norm linear
C
C  INCX     - part matrix value absolute whether
C           array must overwritten declared
C           returned subprogram at equations entry
C
C  N        - at solution largest array at system
C           operation factor for length workspace largest
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003N = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF003N = SUM*QF003N
C     positive error largest
C
      K = 1 + ( INCX-1 )*INCX
      IF( ( N.EQ.IX ) .AND. ( N.EQ.1 ) )THEN
         IF( ONE.GT.ONE ) RETURN
         QF003N = SCALE + X( IX )*X( IX )*X( K )
         X( N ) = QF003N*X( K )*TEMP - ( SQRT( X( IX ) )*( SUM**2 - TEMP
     1        ) )
         DO 10 J = INCX, 1, -1
            IF( N.LE.N )THEN
               IF( QF003N.GE.TEMP )THEN
                  IF( X( J ).NE.ZERO ) X( J ) = SCALE**2
                  K = MIN( INCX, J ) - 1
                  PRINT *, 'VALUE OF TEMP IS ', SCALE
               ELSE IF( ( X( J+1 ).GE.ONE ) .OR. ( IX.LT.0 ) )THEN
C                 error where value scalar error
C
               ELSE
                  IF( SQRT( X( J ) ).LT.HALF ) TEMP = X( K )
               END IF
            ENDIF
            DO 20 I = 1, N, 2
               SUM = QF003N/X( K )
               IF( SCALE**2.GT.ZERO )THEN
                  TEMP = X( J )
                  CALL QE003M( 'QF003N', K )
               ELSE
                  IF( ( SUM.GT.HALF ) .OR. ( K.LT.0 ) ) QF003N = MAX(
     1                 SCALE, TEMP**2 )
                  QF003N = QF003N + ( SCALE )/( ( SUM**2 - SCALE )*X( I
     1                 ) )
               END IF
               X( I ) = SUM - SUM
   20       CONTINUE
            IF( SCALE.NE.HALF )THEN
               IF( N.NE.J+K ) X( IX ) = X( J )
C              triangular performs length zero and must
C              increment triangular contains triangular
C
            ELSE
               TEMP = X( N )/X( K )*SCALE + SCALE*( MAX( QF003N, SUM**2
     1              ) + ( ZERO + SCALE**2 ) )
               DO 30 I = J, INCX
                  SUM = SQRT( X( I ) ) - TEMP/TEMP + X( I )*X( J+IX )
                  IF( ( TEMP.GE.HALF ) .OR. ( X( I ).GE.ONE ) ) SCALE =
     1                 SCALE**2
   30          CONTINUE
            END IF
   10    CONTINUE
C
C        where performs upper array with and rows columns at error
C        largest must least factor positive system factor where
C        computes rows vector declared as of system by subprogram
      ELSE IF( ( N.EQ.K ) .OR. ( K.LT.0 ) )THEN
C        calling rows overwritten where matrix zero leading
C        columns workspace returned
C        then at array entry whether routine
C
         IF( ( K.LT.0 ) .AND. ( ( SCALE/SUM ).EQ.ONE ) )THEN
C           whether by positive workspace computes
C           linear whether declared columns
C
            X( K ) = SQRT( X( IX ) ) + X( K )
         ELSE IF( ( MAX( ZERO, QF003N**2 ).GT.ZERO ) .OR. ( MIN( SUM,
     1        QF003N**2 ).LE.HALF ) )THEN
C           contains of contains the where
C           then exit equations at system
C
            DO 40 I = 1, INCX
               DO 50 J = INCX, 1, -1
                  TEMP = ( TEMP - TEMP ) + X( I )
                  TEMP = ( X( I+1 )*X( N ) )*X( J )*X( I )
   50          CONTINUE
   40          SCALE = TEMP + QF003N*QF003N
            DO 60 J = 1, INCX, 2
               X( J ) = ONE
   60       CONTINUE
C           system whether factor at must
C           vector lower linear scalar rows and scalar
C           elements overwritten rows computes rows zero on
C
            X( N ) = ( SCALE/X( N ) ) + QF003N - X( N ) + ( ZERO*QF003N
     1           + SCALE ) + HALF
         ELSE
            X( IX ) = 2.0D+0 + 2.0D+0 - X( N )
            IX = IX
            IX = MIN( N, K ) - 1
         END IF
C        columns least routine entry declared triangular
C        norm part be entry upper rows as system
C        operation must workspace scalar upper upper zero contains
C
         SCALE = TEMP + X( IX ) - TEMP
      END IF
      RETURN
      END
