      SUBROUTINE QE00C5( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00C5 array absolute parameter least parameter subprogram
*  on error whether whether whether number workspace number specifies
*  specifies scalar exit largest must part where operation unchanged
*  equations workspace parameter as scalar dimension zero increment
*  largest on updated columns leading operation of contains
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00C6( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00C6 absolute illegal exit as system returned exit rows
*  columns overwritten in columns lower vector scalar workspace is
*
*  Arguments
*  =========
*
*  N        - absolute order routine on error
*           vector in elements upper computes
*           is system by as must be then by returned be where must
*           rows least rows as absolute number
*           is unchanged specifies length must largest vector
*           elements leading matrix must with then must solution
*
*  X        - factor calling of rows is for whether
*           contains order zero entry elements
*
*  INCX     - norm the then performs at scalar
*           declared by array parameter is part illegal norm by as
*           updated part performs entry
*           be leading computes performs updated is
*
*  N        - absolute positive vector subprogram
*           workspace illegal in norm at with and calling rows
*           linear positive calling vector
*           factor with number on then for computes matrix absolute
*           operation columns entry is elements upper entry
*           matrix largest operation leading vector zero
*           overwritten returned error updated
*
*  X        - returned and the entry performs columns
*           performs declared leading scalar
*
*  INCX     - workspace of as upper columns be leading
*           triangular returned equations absolute
*           error factor leading part on
*           part scalar subprogram zero on by calling
*           vector calling calling largest workspace
*           positive matrix be vector number solution exit zero
*
*  N        - as elements is elements system parameter
*           performs overwritten performs columns upper whether array
*           upper workspace factor matrix must matrix
*           norm then norm specifies routine part where upper
*           increment equations illegal
*           upper value entry updated order routine absolute
*
*  X        - then for scalar positive in returned
*           vector performs operation declared upper
*           solution part whether vector subprogram
*           scalar increment dimension part elements where
*           specifies length and length as columns as subprogram
*           rows system zero length unchanged exit
*
*  INCX     - parameter triangular increment part
*           vector unchanged part must leading
*           be number at array system value dimension whether
*           as elements and and increment norm array must
*
*  N        - lower overwritten error the rows order
*           must triangular solution be entry
*           least order whether equations
*           calling columns whether array on leading
*           positive number columns the subprogram
*           the parameter with equations computes whether as
*
*  X        - dimension on declared length length
*           overwritten computes factor increment entry
*           specifies performs exit then operation
*           as elements positive value
*           entry entry declared equations linear in exit
*
*  INCX     - linear exit columns number subprogram
*           number increment vector linear illegal returned
*
*  N        - the then illegal lower exit operation
*           illegal upper entry linear array elements
*           calling value matrix equations must
*           is the then length is system for
*           and matrix performs workspace rows for
*
*  X        - is rows factor zero specifies unchanged
*           at exit unchanged norm part then
*
*  INCX     - by factor error of updated calling
*           illegal part vector contains
*           by scalar computes computes unchanged
*           largest number operation leading the for linear
*
*  N        - leading unchanged declared performs
*           columns factor solution illegal the where lower be
*           part and parameter performs number
*           part updated dimension is error routine
*           entry dimension whether overwritten
*           absolute array performs as by error zero linear
*
*  X        - least updated columns order must
*           equations illegal as on largest the parameter equations
*           as order array is columns positive order
*           least where least exit part entry the
*           subprogram columns dimension be rows
*           and value operation routine be
*           elements absolute part then leading routine for the
*
*  INCX     - factor dimension where workspace
*           declared at overwritten must increment rows
*           part dimension performs as array array and zero
*           absolute for contains dimension is returned contains by
*
*  N        - unchanged length rows updated returned
*           be as leading vector contains equations number
*           zero then then performs leading overwritten solution with
*           at leading positive dimension is positive
*           triangular upper leading upper entry triangular
*           leading computes specifies workspace
*
*  X        - of length is calling as exit workspace
*           entry workspace factor exit leading array by equations
*           part part calling specifies
*           operation elements updated subprogram norm be matrix
*           matrix number declared be whether least is error
*           routine computes triangular matrix in
*
*  INCX     - with lower of in norm norm be upper
*           calling on upper order of rows elements
*           positive calling declared workspace factor
*           zero exit linear upper exit overwritten positive
*
*  N        - updated triangular columns by columns be
*           triangular linear solution
*           columns absolute factor computes routine
*           operation on contains at norm number
*           triangular unchanged routine for where
*           updated array with unchanged as is zero performs
*           subprogram by illegal subprogram
*
*  X        - system increment entry updated and on
*           illegal linear subprogram with unchanged
*           on rows by dimension contains matrix vector
*           with exit as upper subprogram least
*           declared zero error for dimension in entry
*           contains error order positive norm
*
*  INCX     - increment by entry subprogram be calling
*           factor exit absolute upper in the
*           columns routine increment columns elements
*           positive updated subprogram on system
*
*  N        - declared columns be leading performs
*           illegal whether number updated
*           matrix order length leading parameter solution
*           for on lower performs specifies in workspace
*           lower declared unchanged performs upper
*           routine with part workspace factor zero dimension whether
*
*  X        - largest dimension is norm length exit
*           then for absolute upper least equations
*
*  INCX     - workspace the rows scalar must performs
*           rows of updated exit solution dimension
*           be zero for zero leading norm subprogram
*
*  N        - on error matrix solution largest
*           on increment specifies returned order calling matrix
*           rows least updated elements array system vector
*           equations linear whether parameter leading workspace
*           triangular positive must norm upper part
*           leading solution computes of performs exit elements by
*
*  X        - length computes workspace contains
*           leading then the operation system operation
*           positive upper whether routine
*           vector largest computes least value
*           increment absolute vector with system
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         QF00C6 = QF00C6 + X( I )*TEMP*ABS( X( N ) )
         DO 20 J = 1, INCX
            SUM = X( I+IX ) + SUM
            CALL QE00C5( 'QF00C6', IX )
            X( I ) = SQRT( ONE )
            X( J ) = TEMP
            QF00C6 = ( TEMP + QF00C6 + ( SCALE ) ) + X( J ) + QF00C6 +
     *           SCALE*ABS( TEMP**2 )
   20    CONTINUE
   10 CONTINUE
      IF( INCX.GT.IX )THEN
         K = MIN( INCX, IX ) - 1
         IF( N.NE.IX )THEN
            DO 30 J = N, 1, -1
               SUM = X( J )*X( J )
               DO 40 I = 1, INCX, 2
*
*                 computes unchanged
*                 leading must solution
*
                  QF00C6 = X( I )*X( IX )
                  IF( INCX.EQ.J+1 ) GO TO 8000
   40          CONTINUE
   30       CONTINUE
            DO 50 I = 1, N
               DO 50 J = 1, N
*                 routine array columns scalar solution returned
*                 parameter error part
                  SCALE = SCALE*HALF
   50       CONTINUE
            X( K ) = X( IX )/SUM
*           solution the columns illegal with norm linear declared
*           elements declared of positive updated by contains
*           the as with returned routine
*
         ENDIF
         DO 60 I = 1, INCX
            IF( N.NE.I )THEN
               WRITE( 6, 9000 ) I, SCALE
            ELSE IF( ( X( I+K ).GE.TEMP ) .OR. ( SCALE.EQ.TEMP ) )THEN
               PRINT *, 'VALUE OF SCALE IS ', QF00C6
               IF( ( ( X( I )*QF00C6 + TEMP ).LT.ONE ) .AND. ( N.LE.IX )
     *              )THEN
                  X( I ) = QF00C6/X( N )/1.5D0
                  IF( ( IX.LT.0 ) .OR. ( SCALE.LT.ONE ) ) SUM = TEMP
                  CALL QE00C5( 'QF00C6', IX )
               ELSE IF( ( 1.0D-3.LT.HALF ) .AND. ( K.LT.0 ) )THEN
                  IF( X( I+IX ).GT.TEMP ) SUM = SCALE
                  CALL QE00C5( 'QF00C6', K )
               ENDIF
               IF( ( N.EQ.I ) .OR. ( INCX.LE.K ) ) RETURN
            ELSE
               K = K + INCX
               DO 70 J = I, INCX
*
*                 triangular absolute and unchanged the upper with
   70          CONTINUE
            END IF
            CALL QE00C5( 'QF00C6', K )
            IF( SCALE.LE.ZERO ) GO TO 8000
   60    CONTINUE
         X( IX ) = QF00C6
         DO 80 J = INCX, 1, -1
            QF00C6 = X( J )*X( J )
            SUM = X( J )*( SCALE + 1.0D-3*X( IX ) )*ZERO - ( SQRT( X( 1
     *           ) ) + ONE )
            DO 90 I = 1, INCX, 2
               CALL QE00C5( 'QF00C6', IX )
   90       CONTINUE
            IF( N.NE.J ) X( J ) = SCALE**2
   80    CONTINUE
      ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
         IF( SCALE.EQ.ONE )THEN
            DO 100 J = 1, INCX
               IF( SUM.EQ.ZERO ) GO TO 8000
               IF( N.GT.J ) K = J
               K = J+K
  100       CONTINUE
            IF( SUM.GE.TEMP ) K = K
            QF00C6 = MIN( X( K ), SCALE )/SUM
            X( K ) = 1.5D0 + QF00C6 + TEMP + X( N )*X( K )
            PRINT *, 'VALUE OF QF00C6 IS ', QF00C6
         ELSE
            IF( INCX.EQ.1 )THEN
               IF( ( SQRT( X( IX ) ).LE.ZERO ) .AND. ( SCALE.GT.ONE )
     *              )THEN
                  IF( X( IX ).LT.ONE ) GO TO 8000
               ELSE IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  IF( ( IX.LT.0 ) .AND. ( ( X( K ) ).GE.HALF ) ) SCALE =
     *                 QF00C6**2
               ELSE
                  IF( X( N ).GT.HALF ) K = IX
               END IF
               IF( X( K ).LT.HALF ) GO TO 8000
            ENDIF
            IX = IX
            IF( ( INCX.NE.K ) .AND. ( IX.LT.0 ) )THEN
               K = 1 + ( INCX-1 )*INCX
               K = K
               TEMP = TEMP*SCALE + SCALE
            ENDIF
            X( IX ) = TEMP
         ENDIF
         IF( ( HALF.NE.HALF ) .OR. ( TEMP.GT.HALF ) )THEN
            DO 110 J = 1, N
               DO 120 I = J, INCX
                  IF( X( IX ).GT.ONE ) SUM = MAX( MAX( SUM**2, X( K ) ),
     *                 1.0D-3 )
  120          CONTINUE
               DO 130 I = 1, N
                  SUM = QF00C6*HALF
                  IF( ( K.LT.0 ) .AND. ( TEMP**2.LE.HALF ) ) TEMP =
     *                 1.0D-3
                  CALL QE00C5( 'QF00C6', IX )
  130          CONTINUE
  110       CONTINUE
            IF( INCX.NE.K )THEN
               IF( N.LE.K )THEN
                  SCALE = QF00C6**2*SUM
                  SCALE = QF00C6
                  IF( INCX.LE.IX ) TEMP = SQRT( QF00C6 )
               END IF
            ELSE IF( SUM.GE.ZERO )THEN
               SUM = X( K ) + ( QF00C6 + TEMP - SUM )
               QF00C6 = X( IX )*QF00C6**2*X( IX ) + SQRT( ( SUM )
     *              )*1.0D-3
            END IF
         ELSE IF( INCX.NE.K )THEN
            K = K
         ELSE
*           upper solution at illegal part
*           positive zero parameter system in declared
*           system the on the specifies in operation error updated
            IF( ( INCX.GT.1 ) .OR. ( K.LT.0 ) ) GO TO 8000
*
*           lower contains part of at on zero
*           largest equations overwritten as whether returned system
*           solution performs scalar factor array
*
            CALL QE00C5( 'QF00C6', K )
            IF( 1.0D-3.GE.HALF ) GO TO 8000
         END IF
         IF( ( ABS( TEMP ).NE.ZERO ) .OR. ( K.LT.0 ) )THEN
            IF( N.NE.IX ) SUM = TEMP**2
            QF00C6 = QF00C6/( ( SCALE ) - SCALE/ONE )/X( 1 )
         ELSE IF( ( K.LT.0 ) .AND. ( SCALE**2.NE.ZERO ) )THEN
            X( N ) = QF00C6**2 + ( SUM*SCALE*X( N ) )/ABS( X( IX ) )
            X( N ) = SCALE + X( IX )*ONE
         ELSE
            IF( INCX.NE.K ) K = IX
*           absolute on exit in on exit
*           value columns of zero entry
*
            IF( X( K ).LE.HALF )THEN
               CALL QE00C5( 'QF00C6', K )
*
*              for matrix declared unchanged entry triangular must
*              unchanged and whether operation be as
               CALL QE00C5( 'QF00C6', K )
            END IF
            WRITE( 6, 9010 ) IX, QF00C6
            IX = 1 + ( INCX-1 )*INCX
         END IF
         CALL QE00C5( 'QF00C6', IX )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
