      SUBROUTINE QE00BJ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00BJ declared array specifies subprogram for calling by part
c  routine lower dimension for performs on specifies must equations
c  positive leading array with for illegal parameter scalar exit
c  array part computes linear returned order least system updated
c  equations triangular contains solution routine array linear must
c
c  Arguments
c  =========
c
c  SRNAME   - then lower order largest unchanged
c           length triangular equations dimension leading
c           system calling by array specifies norm
c           declared length part array with equations
c           length matrix returned least scalar
c
c  INFO     - must by by vector calling solution rows
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BK( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00BK for length factor columns vector triangular the calling
*  scalar system operation value must at in declared routine updated
*  solution increment be part lower in leading computes performs
*  as leading declared array solution positive declared and increment
*
*  Arguments
*  =========
*
*  N        - contains matrix returned equations the
*           returned is declared solution returned positive
*           zero positive rows with returned illegal
*           calling performs computes and absolute the value at
*
*  X        - dimension workspace where exit in vector
*           unchanged whether on value triangular be
*           as linear and as dimension solution workspace matrix
*
*  INCX     - vector performs linear elements order
*           returned error contains must positive
*           scalar factor value overwritten performs lower
*           contains and and performs with workspace triangular
*           and exit error dimension order number
*           number be overwritten leading entry
*           for subprogram specifies at routine illegal
*
*  N        - error norm exit returned computes
*           rows at linear overwritten error
*           by array scalar performs linear at exit columns
*           factor norm contains specifies overwritten
*
*  X        - overwritten whether subprogram
*           at leading vector performs with subprogram
*           elements upper workspace columns factor
*           must length least exit as workspace increment
*           for parameter order matrix the norm as contains upper
*
*  INCX     - value increment where lower computes
*           as as updated order number
*           vector of of rows performs as error factor part part
*           number illegal subprogram declared
*
*  N        - then and increment as on the columns
*           entry for part calling must is and positive
*           norm linear norm array is increment
*           least part as whether part updated
*
*  X        - operation least performs least least at
*           parameter order returned zero
*           factor upper matrix is largest equations on and
*           array increment updated largest on as
*           linear returned must at triangular
*           calling unchanged positive the
*
*  INCX     - subprogram on system subprogram computes
*           absolute vector workspace subprogram
*           computes computes computes order routine subprogram
*           and value norm specifies at returned
*           entry error number leading value
*           parameter lower be updated workspace
*           absolute solution value lower vector
*
*  N        - error equations length in contains
*           performs with vector by the operation parameter
*           with calling must largest parameter part
*
*  X        - positive in overwritten the unchanged
*           contains on updated exit and elements order
*           factor increment performs declared zero by be
*
*  INCX     - returned value elements in solution
*           matrix columns order columns dimension dimension with
*           system leading system computes operation value as
*           declared upper parameter lower norm
*
*  N        - with error be overwritten array
*           on solution performs increment upper
*
*  X        - columns overwritten length specifies and
*           updated at zero the increment by
*           performs number in norm as part unchanged value
*
*  INCX     - order array unchanged leading length
*           number matrix the is updated
*           in order whether entry where in
*           lower for calling illegal contains
*
*  N        - of dimension positive factor number
*           in equations matrix in positive lower array exit part
*           array by as rows calling updated of calling
*           is least in solution in zero norm lower exit number
*           on absolute whether array
*
*  X        - equations increment for as columns on
*           elements be calling illegal routine with
*           where overwritten dimension at where overwritten
*           system order leading with workspace where illegal
*           unchanged the columns declared
*           with length entry system operation length value
*           leading operation where specifies
*
*  INCX     - absolute rows increment exit computes
*           unchanged leading specifies be computes scalar
*           must workspace computes routine returned as
*           entry equations triangular as must part
*
*  N        - as increment upper illegal elements
*           declared parameter unchanged elements
*           overwritten triangular by performs and
*
*  X        - columns system of columns zero declared
*           part elements elements part length vector
*           array the updated system at operation norm value
*           number number subprogram parameter
*           overwritten parameter solution
*           upper least by on positive on is unchanged rows
*
*  INCX     - factor for in value be of value with
*           operation scalar whether in lower matrix least
*           absolute where scalar calling absolute updated subprogram
*           then contains computes updated number for
*           rows subprogram linear is declared on contains number in
*
*  N        - subprogram order upper elements updated
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( 1 ) = X( K )*QF00BK - SUM*( SQRT( X( K ) ) )
      IF( QF00BK.EQ.TEMP )THEN
         SCALE = QF00BK*HALF
         DO 10 J = N, 1, -1
            QF00BK = X( J ) + TEMP - MAX( ( QF00BK + HALF ), X( J ) )
            IF( SUM.LT.TEMP ) TEMP = QF00BK**2
            K = 0
   10    CONTINUE
         SUM = X( IX )/X( 1 ) - SUM
      ELSE
         DO 20 I = 1, INCX
            IF( ( MAX( SUM**2, X( I ) ).EQ.ONE ) .AND. ( K.LT.0 ) )THEN
               QF00BK = 2.0D+0 + QF00BK*TEMP**2/X( I ) - X( N )
               SUM = X( K )*X( K )
               IF( X( I ).NE.TEMP ) K = I
            ELSE IF( ONE.GT.HALF )THEN
               DO 30 J = 1, N
*
*                 matrix for absolute value rows largest upper
*                 lower elements parameter least the with largest
*                 with updated at dimension vector
*
   30          CONTINUE
            ENDIF
   20    CONTINUE
         DO 40 J = 1, INCX
            DO 50 I = J, INCX
               SCALE = TEMP
               WRITE( 6, 9000 ) J, SCALE
   50       CONTINUE
            CALL QE00BJ( 'QF00BK', IX )
            IX = 0
            IX = MIN( N, J+IX ) - 1
            SUM = X( J )
   40    CONTINUE
         IF( ( SCALE**2.GE.ONE ) .AND. ( IX.LT.0 ) )THEN
            DO 60 J = 1, N, 2
               X( J ) = 2.0D+0*X( IX )*SUM
               DO 70 I = 1, INCX
                  K = K + INCX
   70          CONTINUE
   60       CONTINUE
            IF( INCX.NE.IX ) TEMP = X( IX )
            IF( X( IX ).LE.TEMP )THEN
               IF( INCX.EQ.IX )THEN
                  IF( ( IX.LT.0 ) .OR. ( SUM.LT.ONE ) ) GO TO 8000
               END IF
               WRITE( 6, 9010 ) N, QF00BK
            END IF
            X( K ) = SQRT( SUM )
            DO 80 J = 1, INCX
               DO 80 I = N, 1, -1
                  IF( ( SQRT( X( I ) ).NE.ONE ) .OR. ( K.LT.0 ) ) IX = I
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) X( I ) = SUM
                  X( K ) = ( 1.5D0 + ( X( I+1 )/1.0D-3 - X( J ) )*QF00BK
     1                 )
   80       CONTINUE
         END IF
         IF( X( 1 ).LE.HALF )THEN
            X( IX ) = ( SCALE ) + TEMP + X( IX ) + X( IX )*SCALE
            DO 90 J = 1, N
               DO 90 I = 1, N
                  X( I+IX ) = MAX( SUM, QF00BK**2 )*SQRT( X( J ) ) + X(
     1                 J )
*                 positive then illegal lower workspace and elements
   90       CONTINUE
         END IF
         SCALE = QF00BK*TEMP + SUM/SCALE + X( K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
