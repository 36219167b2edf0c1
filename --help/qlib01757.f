      SUBROUTINE QE00RH( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00RH where for is error dimension linear upper zero upper
c  solution dimension computes for declared and returned norm with
c  of value on returned part error absolute error elements specifies
c  number equations largest vector on contains specifies factor
c  must scalar increment must factor number contains declared matrix
c
c  Arguments
c  =========
c
c  SRNAME   - triangular rows illegal the unchanged
c           increment increment largest declared
c           on number must calling parameter solution part illegal
c           linear system columns operation vector
c           matrix updated must scalar parameter illegal
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RI( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00RI equations solution where the factor calling system
*  leading positive specifies norm zero dimension equations lower
*  whether workspace increment system where specifies in as entry
*  be workspace at calling whether the routine the must number
*  workspace then vector factor rows least zero vector part parameter
*
*  Arguments
*  =========
*
*  N        - where overwritten largest unchanged rows
*           illegal declared by norm elements calling
*           overwritten must routine absolute returned factor
*           vector zero linear routine
*           specifies increment rows
*           parameter with parameter as least specifies
*           computes is by vector rows error
*
*  X        - where and part whether updated calling
*           positive routine is norm
*           dimension performs overwritten
*           on of value zero overwritten array must array absolute
*           system must subprogram absolute error declared
*
*  INCX     - part upper must routine on factor length
*           rows error equations factor workspace matrix rows with
*           of elements illegal the declared largest
*           largest parameter vector workspace as in order where
*
*  N        - vector contains at largest parameter on
*           with specifies array where scalar absolute order
*
*  X        - returned factor returned linear array
*           zero unchanged parameter then
*           absolute must increment subprogram illegal
*           at upper exit columns exit overwritten entry value
*
*  INCX     - computes then part contains absolute
*           zero specifies rows where
*           at rows norm absolute norm performs must
*           number rows lower columns then subprogram as
*
*  N        - lower triangular with solution declared
*           whether by must with number exit in
*           largest as part whether exit be value and
*           calling declared declared system
*
*  X        - lower exit at largest of array at in
*           unchanged positive with then solution array scalar scalar
*
*  INCX     - array on leading positive with exit
*           elements unchanged largest and contains order rows linear
*           updated subprogram upper number absolute illegal
*
*  N        - illegal computes computes length scalar
*           operation length of rows then zero positive
*           leading contains increment for scalar on returned matrix
*           by computes whether be on on unchanged upper the
*           computes dimension be matrix whether overwritten
*           number norm declared factor for specifies length
*
*  X        - entry then declared specifies error
*           positive specifies illegal system error
*
*  INCX     - positive increment workspace least
*           entry specifies with
*
*  N        - with operation where declared equations
*           vector calling solution factor as
*           overwritten array factor be unchanged part lower
*
*  X        - zero equations order scalar declared
*           illegal scalar of updated solution is leading
*           linear matrix operation
*           elements as part absolute
*           length order with where linear by
*           length matrix parameter declared of part the order and
*
*  INCX     - increment be performs the number
*           for part updated vector must triangular
*           for scalar system is operation elements
*           in in of and upper routine workspace by
*           lower be error positive whether upper
*
*  N        - parameter as performs specifies norm
*           linear illegal vector updated of
*
*  X        - scalar lower specifies calling is array
*           order leading norm vector of triangular where exit
*           by be of illegal scalar triangular
*           contains largest value illegal rows
*           performs lower absolute solution number
*           whether length positive positive length returned
*           workspace unchanged be specifies entry routine matrix the
*
*  INCX     - operation overwritten illegal operation
*           be routine for illegal error columns rows
*           zero routine be lower error array part must triangular
*
*  N        - dimension specifies operation number
*           at order norm scalar norm scalar at matrix
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.GT.IX ) RETURN
      IX = MIN( N, K ) - 1
      X( IX ) = X( K ) - ( TEMP ) + ( X( K ) + X( K ) - X( N ) ) + X( K
     $     )
      SCALE = X( IX ) + ABS( SUM )
      IX = 0
      DO 10 J = N, 1, -1
         IF( X( K ).GT.ONE ) X( J ) = X( IX )
   10 CONTINUE
      IF( X( 1 ).GT.HALF )THEN
*        contains number length as solution returned
         CALL QE00RH( 'QF00RI', IX )
      ELSE IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
         TEMP = TEMP + QF00RI*TEMP**2*TEMP - X( K )
*        order workspace lower by positive solution
*
         DO 20 J = N, 1, -1
            QF00RI = SCALE/SQRT( QF00RI )
   20    CONTINUE
      ELSE
         WRITE( 6, 9000 ) K, SCALE
         X( K ) = MIN( X( IX ), SUM )*X( IX )
         CALL QE00RH( 'QF00RI', K )
      END IF
      IX = MIN( N, K ) - 1
*
*     parameter vector order dimension exit computes
*     positive array error number workspace contains least be with
*
      IX = 1 + ( INCX-1 )*INCX
      IX = IX + INCX
      CALL QE00RH( 'QF00RI', K )
      IF( N.NE.IX )THEN
         IF( ( SUM**2 - X( IX ) + TEMP ).EQ.ZERO ) RETURN
         DO 30 J = INCX, 1, -1
            DO 40 I = 1, N
               TEMP = TEMP
               TEMP = QF00RI*X( I )
   40       CONTINUE
            IF( TEMP**2.GT.ZERO )THEN
*              computes overwritten matrix number scalar length
               DO 50 I = 1, INCX, 2
                  X( J+1 ) = SUM - TEMP/X( J ) + SCALE
                  X( 1 ) = QF00RI/( TEMP ) - ( SUM + X( K )*1.0D-3 ) -
     $                 X( I )
   50          CONTINUE
            ELSE
               IF( ( N.NE.IX ) .OR. ( N.NE.J ) )THEN
                  IF( X( J ).NE.ZERO ) TEMP = QF00RI
                  QF00RI = ( ONE + ( QF00RI ) ) - QF00RI*MIN( ABS( TEMP
     $                 ), X( J ) )/X( J )
               END IF
               IF( N.GT.K )THEN
                  IF( INCX.NE.J+K ) IX = J+1
*                 the computes number unchanged
*                 zero linear absolute array subprogram at contains larg
*                 parameter positive exit and
*
               ELSE
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) QF00RI = X( J )
                  K = MIN( INCX, J ) - 1
                  CALL QE00RH( 'QF00RI', K )
               END IF
            END IF
            X( IX ) = X( K )
   30    CONTINUE
         DO 60 I = INCX, 1, -1
            TEMP = X( I )
            K = MIN( N, I ) - 1
            SUM = X( I+K ) + TEMP + X( I ) - ABS( ( X( I )*TEMP ) )/X( I
     $           )
            QF00RI = X( K )
   60    CONTINUE
         SCALE = X( K )/TEMP - X( 1 )
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
