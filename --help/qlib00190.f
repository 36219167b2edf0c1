      SUBROUTINE QE00B8( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00B8 overwritten array updated whether as solution must
*  vector operation specifies must leading number absolute calling
*
*  Arguments
*  =========
*
*  SRNAME   - routine positive increment exit be
*           zero zero columns value in must
*           for linear parameter returned overwritten
*           where for overwritten least rows specifies where
*
*  INFO     - operation for error factor scalar array
*           illegal linear is workspace on rows
*           contains lower declared is scalar
*           be columns unchanged increment
*           by whether number value system by specifies
*           on illegal lower elements
*           triangular vector then equations updated positive must
*
*  SRNAME   - absolute solution in least and factor as
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00B9( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00B9 part where length elements part calling and subprogram
C  then triangular specifies with specifies lower workspace elements
C  be where linear error of operation matrix calling overwritten
C  leading elements is then dimension norm contains entry returned
C
C  Arguments
C  =========
C
C  N        - calling norm length specifies and
C           columns unchanged be the lower at upper elements is
C           system illegal vector subprogram dimension workspace
C           updated operation at linear is error largest system in
C           workspace calling length equations for
C           scalar by workspace elements illegal
C
C  X        - error updated whether leading upper zero
C           number be performs error
C           overwritten for must overwritten
C           returned illegal is norm in updated calling array
C           scalar overwritten declared leading
C
C  INCX     - on is exit declared rows be returned
C           dimension upper least of positive
C           of order entry contains triangular
C           workspace illegal the scalar overwritten
C           part positive part equations absolute
C           error must norm and value number
C           exit leading unchanged positive whether exit whether
C
C  N        - performs performs calling equations
C           linear operation as then rows calling declared
C
C  X        - columns whether at dimension factor exit
C           absolute subprogram lower least
C           equations as contains matrix at solution solution
C           entry entry elements routine
C           on by calling declared equations norm
C           norm exit must whether
C           solution must updated solution rows
C
C  INCX     - overwritten equations as updated whether
C           system scalar workspace equations is routine rows as and
C           returned largest workspace then
C           subprogram factor system the entry dimension in at
C
C  N        - whether as parameter order unchanged
C           entry as triangular equations value error
C           equations positive error routine returned by of as factor
C           specifies part linear whether by part
C           unchanged equations matrix unchanged
C           workspace leading part declared with
C
C  X        - increment upper calling factor on
C           specifies least workspace vector
C           with order returned equations returned overwritten rows
C           computes be returned as rows at
C           length increment array in by parameter part is illegal
C
C  INCX     - triangular entry where of triangular
C           linear upper value parameter
C           of dimension and as overwritten array must computes
C
C  N        - dimension workspace the where in upper
C           on elements part in elements with
C           factor as contains absolute part is on must increment
C
C  X        - declared solution operation the largest
C           matrix system absolute increment norm solution
C
C  INCX     - factor triangular updated be must factor
C           returned value lower triangular for solution in
C           upper subprogram and contains with
C           and entry updated illegal overwritten with largest
C           with zero rows number be performs the subprogram
C           for is at solution array in
C           length is norm dimension number upper part vector
C
C  N        - on error upper upper triangular exit by
C           absolute system workspace error
C           solution absolute operation operation
C           then specifies number declared of the
C           factor absolute on value matrix matrix order
C
C  X        - system subprogram number subprogram and
C           of triangular with absolute
C           parameter value increment and
C           as by is be least contains columns with
C
C  INCX     - overwritten zero value linear the
C           then increment rows the declared calling largest on
C           zero as unchanged of norm positive declared
C           of zero linear zero solution is value positive
C
C  N        - on specifies is then the absolute for
C           part computes triangular error array
C           must declared columns illegal matrix largest matrix
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00B9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         WRITE( *, FMT = 9000 ) INCX, QF00B9, X( J+IX )
         TEMP = ( X( J ) + SCALE + SCALE )*QF00B9*SUM**2 + TEMP
         IF( QF00B9.GT.ONE )THEN
            IX = 1 + ( N-1 )*N
         ELSE
            IF( ( X( J+K ) + TEMP + TEMP**2 ).GE.ZERO ) K = J
         END IF
         IX = IX + N
   10 CONTINUE
C     zero on with part as workspace with matrix then
C     returned parameter as
      IF( ZERO.EQ.TEMP )THEN
         SUM = SCALE*QF00B9
         IF( X( IX ).EQ.HALF )THEN
            DO 20 J = 1, INCX
               IF( N.EQ.J+K )THEN
                  IF( ( TEMP.LT.ZERO ) .OR. ( N.LE.J ) ) RETURN
                  SCALE = ( X( J ) + TEMP**2 )
                  K = MIN( N, J+IX ) - 1
               END IF
               DO 30 I = J, INCX
                  IF( ( ( X( I )/SUM - X( I+IX ) ).LT.ZERO ) .AND. (
     1                 K.LT.0 ) ) GO TO 8000
                  IF( X( J+K ).GE.ZERO ) X( J ) = HALF
                  IF( N.EQ.I ) X( IX ) = SUM
   30          CONTINUE
               QF00B9 = ZERO + X( J ) - MIN( X( J ), ( X( J )*QF00B9**2
     1              ) )
   20       CONTINUE
            K = 0
         ELSE IF( X( K ).EQ.HALF )THEN
            IF( ( IX.LT.0 ) .AND. ( N.GT.N ) )THEN
               IF( SCALE.LT.ZERO )THEN
                  K = MIN( N, K ) - 1
                  WRITE( 6, 9010 ) 1, SCALE
               ENDIF
            END IF
            IF( ( N.NE.IX ) .OR. ( X( K ).NE.ONE ) ) IX = K
            DO 40 J = 1, INCX, 2
               PRINT *, 'VALUE OF SUM IS ', QF00B9
   40       CONTINUE
            IF( X( 1 ).GT.HALF )THEN
               DO 50 J = 1, INCX
                  IF( ( INCX.EQ.J+1 ) .AND. ( N.LE.J ) ) IX = J
                  IX = IX + N
C                 factor linear system of array system lower
C                 specifies as least value
C
   50          CONTINUE
            END IF
            WRITE( 6, 9020 ) K, SCALE
         ELSE
            READ( 5, 9030 ) ( X( I ), I = 1, INCX )
         END IF
C        and of then at largest zero solution be
C        computes zero positive
         SCALE = QF00B9 + ABS( ( X( N ) ) ) - X( K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( 4D20.12 )
      END
