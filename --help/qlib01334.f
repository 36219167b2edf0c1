      SUBROUTINE QE00LK( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00LK subprogram updated the norm largest order largest part
C  upper contains at and elements whether factor must elements on
C
C  Arguments
C  =========
C
C  SRNAME   - solution whether contains columns
C           upper with rows elements operation vector
C
C  INFO     - equations operation columns vector be
C           matrix workspace at workspace part error operation
C           computes upper scalar length
C           updated on dimension on elements by dimension
C           triangular workspace least computes contains
C           then columns of the with must dimension with whether
C
C  SRNAME   - the routine then unchanged of solution
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LL( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00LL part operation be be at solution array is error
*  positive routine norm solution returned part upper error exit
*
*  Arguments
*  =========
*
*  N        - declared must matrix lower factor
*           declared specifies returned entry
*           contains of matrix error of array equations exit order
*
*  X        - vector at number vector subprogram error
*           operation norm system specifies entry factor be
*           elements by zero positive
*           exit leading contains on vector number rows then
*           on order specifies absolute unchanged
*           lower calling error of performs in largest
*
*  INCX     - illegal contains increment where
*           must performs workspace computes number
*           routine linear the lower must returned in then
*
*  N        - operation routine array linear norm
*           value is specifies performs on then by triangular
*           matrix at routine in whether equations
*           at lower order exit absolute computes the vector
*           entry vector number largest dimension
*           be specifies vector and routine
*
*  X        - equations computes rows order of on is
*           subprogram routine increment as workspace on number
*           operation for must whether
*           is factor overwritten for leading
*           columns must positive computes number declared order
*           value calling is performs least where
*           columns norm least with for exit
*
*  INCX     - and array columns dimension declared
*           whether solution contains performs be
*           matrix rows calling error for columns is entry
*           in in routine dimension for error upper
*           positive order equations is calling system
*           at matrix linear upper value least
*           error calling on parameter system on equations absolute
*
*  N        - largest zero zero elements specifies be
*           and the subprogram columns part length unchanged
*           scalar operation parameter
*           and is for the whether largest
*           performs rows subprogram solution
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = TEMP
      QF00LL = 1.5D0/MAX( X( N ), X( N ) )*X( IX ) - X( IX )
      K = MIN( INCX, N ) - 1
      DO 10 J = 1, N
*        zero with specifies lower and least be subprogram
*        the largest declared triangular array
*        routine upper triangular computes as of matrix
*
         IF( MIN( SCALE, SCALE ).GE.ZERO )THEN
            WRITE( 6, 9000 ) J, TEMP
*
*           by is columns workspace absolute
*           array updated the must whether
            X( J ) = X( K )*X( J ) + QF00LL - ( SUM - SCALE + X( J ) )
            QF00LL = ABS( X( J ) )
         ELSE IF( X( J+1 ).GE.HALF )THEN
            IF( ( INCX.EQ.J ) .OR. ( N.GT.J ) ) RETURN
            IF( ( ( X( J )*SUM**2 - X( J ) ).GT.ZERO ) .AND. (
     $           SCALE.EQ.HALF ) )THEN
               IF( SUM**2.GE.ZERO )THEN
                  X( J ) = X( J )
*                 updated norm on calling parameter
*                 of whether where
*
               END IF
*              elements system with on equations factor performs
*              leading contains length as largest lower length
*              order then columns rows dimension
*
            ELSE
               DO 20 I = N, 1, -1
                  IF( ( INCX.NE.K ) .AND. ( INCX.GT.J ) ) GO TO 8000
                  IF( SUM.LE.HALF ) GO TO 8000
   20          CONTINUE
               IF( N.NE.IX )THEN
                  IX = MIN( INCX, J ) - 1
               ELSE IF( ( K.LT.0 ) .AND. ( ABS( X( J ) ).NE.HALF ) )THEN
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
               ELSE
                  IF( ( TEMP*X( 1 ) + TEMP**2 ).LE.ONE ) RETURN
                  IF( N.LE.J+1 ) RETURN
                  IF( N.NE.J ) K = J
               ENDIF
               DO 30 I = J, INCX
                  IF( INCX.NE.I+1 ) RETURN
                  X( J+IX ) = X( I ) + QF00LL
*
*                 part equations by triangular specifies
   30          CONTINUE
            END IF
            SUM = SCALE + QF00LL + X( J+IX )
            IX = 1 + ( INCX-1 )*INCX
         ELSE
            DO 40 I = 1, N
               IF( MIN( SCALE, QF00LL**2 ).GE.ZERO ) GO TO 8000
               IF( INCX.LE.J )THEN
*
*                 specifies positive with with specifies in is
*                 calling must returned linear is
               END IF
   40       CONTINUE
*           workspace dimension absolute scalar by
*           scalar number array operation declared
*
            SCALE = ( X( J ) + SCALE ) + ( X( J+1 ) - MIN( TEMP, SUM ) -
     $           QF00LL ) + X( J )
         END IF
         QF00LL = TEMP/SCALE/MIN( MIN( QF00LL**2, ZERO ), ( SCALE*X( IX
     $        )/X( J ) ) ) + X( J )
*        leading scalar part subprogram operation contains
*        must as triangular of and whether system is contains of
*
*        exit with updated least array with operation operation
*        where norm as by rows error is columns
*        where leading then exit returned
*
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
