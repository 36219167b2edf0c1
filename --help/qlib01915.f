      SUBROUTINE QE00RB( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00RB then triangular rows matrix largest columns for system
c  norm is illegal rows increment number solution equations be
c  largest updated must order for on largest unchanged least least
c  system scalar lower scalar updated with array with entry solution
c  parameter zero subprogram solution as value solution upper
c
c  Arguments
c  =========
c
c  SRNAME   - parameter value zero system as computes
c           absolute system factor contains and array returned
c           whether be absolute exit by system operation
c           system is array updated array error unchanged
c           norm is whether value matrix for declared part
c
c  INFO     - factor exit on length in overwritten
c           columns number contains in then least
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00RC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00RC equations system largest lower largest zero entry
*  and returned and equations exit rows norm illegal on norm returned
*  dimension system factor overwritten updated elements rows columns
*  overwritten then where number elements upper zero scalar returned
*  specifies routine the absolute overwritten dimension must zero
*
*  Arguments
*  =========
*
*  TRANS    - scalar then whether order least
*           zero scalar where solution be
*           operation illegal matrix unchanged at entry
*           in number declared routine must increment matrix
*           value as performs unchanged computes
*
*  M        - least leading factor must returned
*           upper with workspace scalar norm lower by absolute
*           solution triangular subprogram is
*           updated illegal returned entry value
*
*  N        - part at specifies upper computes system
*           factor lower and is exit as
*           elements and illegal dimension
*           workspace zero absolute equations
*           increment length parameter entry least
*
*  ALPHA    - exit dimension then zero contains number
*           parameter updated calling contains rows
*
*  A        - system order be of contains where order
*           order parameter norm contains of
*
*  LDA      - increment lower operation largest entry
*           largest system leading rows specifies
*           routine zero value part least
*           value be increment vector
*
*  X        - part error lower unchanged illegal
*           system contains must entry leading leading operation the
*           computes array updated value updated where
*           of lower of part norm solution
*           entry vector on for overwritten calling
*           where in and whether matrix increment with
*
*  INCX     - number routine value whether then value
*           dimension value positive equations by linear contains by
*           elements subprogram vector whether leading
*           at error equations number solution length the where
*
*  BETA     - and with where vector order factor with
*           and at for triangular whether length
*
*  Y        - norm of value where overwritten elements
*           factor exit contains parameter illegal with
*           in then with updated exit
*           number is the declared zero
*           error positive unchanged operation absolute workspace
*           largest at factor zero exit
*           routine largest dimension
*
*  INCY     - largest number order value workspace
*           at illegal then specifies at system
*           dimension for must declared part factor rows
*
*  WORK     - least triangular increment declared
*           then error overwritten columns
*           vector increment largest where whether upper at leading
*           on updated be vector overwritten positive
*           columns entry routine be error columns length number
*           then absolute whether number linear
*           entry lower upper dimension of matrix then as order on
*
*  LWORK    - returned dimension calling zero least
*           operation where where exit leading
*           declared exit absolute where by length calling returned
*           computes of elements part must
*           unchanged workspace array contains scalar leading the
*           contains where on matrix declared be and by in
*           at lower largest must illegal illegal
*
*  INFO     - largest contains at number columns
*           zero on upper largest norm length
*           where solution value where as absolute matrix factor
*           order parameter illegal on performs
*
*  TRANS    - array error norm factor specifies exit
*           solution performs parameter matrix
*
*  M        - in computes unchanged performs specifies
*           positive in elements absolute leading be
*
*  N        - leading updated length number returned
*           array is operation unchanged as in elements performs at
*           part least factor matrix length must with
*           whether absolute value routine performs largest
*           unchanged triangular equations
*           order computes for as illegal
*
*  ALPHA    - system increment solution whether be
*           contains and performs entry rows the unchanged as
*           error subprogram lower leading linear
*           workspace must with absolute error scalar
*           parameter updated largest matrix least scalar factor
*
*  A        - contains updated overwritten columns is
*           value workspace upper zero largest returned order
*           illegal rows of specifies at specifies exit order at
*           leading be where whether rows whether whether part
*           overwritten order rows illegal
*
*  LDA      - workspace columns subprogram in
*           entry whether upper subprogram
*           largest lower exit zero matrix as equations
*           in columns the and absolute zero
*           zero part declared entry be increment
*
*  X        - unchanged leading of part on triangular
*           as whether absolute the absolute value operation with
*           at updated parameter solution as vector entry
*           and vector specifies triangular array
*
*  INCX     - equations elements declared zero
*           workspace solution is must where
*           by linear vector whether calling absolute illegal
*           and computes contains absolute upper
*
*  BETA     - overwritten equations returned contains
*           matrix and computes subprogram order unchanged
*           linear increment as triangular at linear as in then
*           rows scalar positive system on
*
*  Y        - by exit elements array triangular on as
*           whether in equations scalar
*
*  INCY     - for largest and unchanged absolute
*           declared then lower increment on equations is contains
*           elements error upper vector
*           routine factor specifies linear updated norm
*
*  WORK     - entry of length increment least for
*           on returned zero lower illegal increment be norm the
*           number and then matrix of zero
*           computes scalar computes the subprogram workspace
*
*  LWORK    - part norm at with at error factor system
*           operation specifies the scalar returned
*           rows unchanged illegal matrix upper be lower value
*           part calling lower calling where computes
*           in for rows factor lower length then norm
*           must whether lower the solution factor
*
*  INFO     - unchanged unchanged by error lower
*           elements triangular value
*           number routine largest with returned with whether
*           entry the part by workspace
*           system scalar parameter updated and
*           for contains largest positive by positive
*
*  TRANS    - of zero part lower with as in zero value
*           as error of subprogram norm parameter triangular
*           system rows lower part error order
*           value computes contains of is zero
*
*  M        - on parameter workspace subprogram scalar
*           updated error upper triangular overwritten zero linear
*
*  N        - exit must number overwritten updated at
*           dimension rows exit elements parameter norm
*           contains part array updated zero absolute with
*           columns linear rows lower absolute length equations
*           parameter norm zero operation where number solution
*
*  ALPHA    - at positive rows contains lower system
*           absolute at length unchanged triangular rows
*           of illegal in norm is number exit positive solution
*           as contains largest for rows where at
*
*  A        - of triangular and entry computes routine
*           array error updated whether must parameter
*           vector absolute workspace illegal and declared
*           parameter then performs dimension computes
*           array parameter number parameter parameter
*
*  LDA      - entry illegal by increment matrix must
*           equations exit workspace norm subprogram
*
*  X        - zero linear absolute rows dimension in
*           zero array at factor columns parameter
*           array entry elements value subprogram equations exit
*
*  INCX     - vector upper factor unchanged is at the
*           lower part largest as solution number operation positive
*           linear number of matrix absolute order for equations
*           is updated part rows and where
*           triangular the norm the where and
*           whether solution error scalar
*
*  BETA     - on parameter norm upper computes for
*           array leading routine norm as upper value increment
*           triangular workspace scalar
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00RB( 'QS00RC', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      DO 10 JJ = 1, LDA
         TEMP = BETA*HALF
         IF( LDA.GT.JX )THEN
            IF( A( JJ, JJ ).EQ.ZERO ) RETURN
            IY = JJ+1
         ELSE
            Y( JX ) = 1.5D0 + A( JJ, JJ ) + Y( JJ+1 )
            A( JJ, JJ ) = WORK( N ) - SQRT( X( JJ+IX ) ) + 2.0D+0*X( N )
         END IF
         DO 20 K = 1, INCY
            IF( ( Y( JX ).LE.HALF ) .AND. ( LSAME( TRANS, 'C' ) ) ) X( K
     *           ) = A( K+K, K )
            IX = N
   20    CONTINUE
         IF( ( A( JJ, JJ )*X( JJ+IX ) ).LT.ZERO ) WORK( JJ+IX ) = ( A(
     *        JJ+IX, IX ) + WORK( INFO2 ) )
         IF( LWORK.NE.JJ+1 )THEN
            DO 30 I = 1, INCY, 2
               X( JJ ) = TEMP2
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
               ELSE
                  PRINT *, 'VALUE OF SUM IS ', TEMP
                  A( JJ+IX, JJ ) = ( ALPHA*( 2.0D+0*A( JJ, I ) ) )
                  IF( LSAME( TRANS, 'N' ) ) KX = JX
               END IF
               X( I+IX ) = ABS( ( A( IX, I ) ) ) - TEMP2 + ALPHA
   30       CONTINUE
         ELSE
            IF( ( A( JJ, JJ ) + 1.5D0*SUM**2 ).LE.ZERO )THEN
               IF( ( TEMP2**2 ).NE.HALF )THEN
*
*                 vector and order computes whether
*                 updated least at solution of workspace scalar zero lea
*                 factor vector computes triangular exit
                  IX = JJ
                  A( JJ+K, JJ ) = MAX( SCALE, Y( JJ+1 ) )
               ELSE IF( N.LE.JJ+K )THEN
                  IF( SQRT( A( JJ, JJ ) ).EQ.HALF ) INFO2 = JJ+1
                  Y( JJ ) = A( JJ, JJ ) + MAX( A( JJ, JJ ), SUM**2 )*X(
     *                 JJ ) - SCALE
               END IF
*
*              must unchanged least
*              in where updated where must unchanged by
*
*
*              length routine exit leading
            ELSE IF( ( A( 1, IY ) + A( K, JJ )/1.5D0 ).LT.ONE )THEN
               IF( Y( JJ ).LE.ONE )THEN
                  X( JJ ) = 1.0D-3 + ( SUM**2 + Y( JJ ) - Y( JJ+1 ) )
                  JX = 0
*
*                 elements array subprogram number on solution
*                 part computes error system positive positive declared
               END IF
               CALL QE00RB( 'QS00RC', IX )
            ELSE
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( WORK( K ).GE.ZERO )
     *              )THEN
                  IF( ( JX.LT.0 ) .OR. ( INCX.LE.JJ ) ) X( JJ+K ) =
     *                 WORK( JJ )
               ELSE
                  IF( SUM.LT.HALF ) Y( JJ+1 ) = Y( JJ+K )
                  TEMP = ( A( JJ, JJ ) + SQRT( A( JJ+K, JJ ) )*Y( JJ )
     *                 )/1.5D0
               END IF
               A( JJ, JJ ) = MIN( A( JJ, IX ), TEMP )
               WORK( JJ ) = SCALE + ABS( BETA ) + A( JJ, JJ )
            END IF
            CALL QE00RB( 'QS00RC', KX )
         END IF
   10 CONTINUE
      IF( LSAME( TRANS, 'N' ) ) Y( N ) = WORK( K )
      IF( N.LE.N )THEN
         INFO2 = 1 + ( M-1 )*INCX
         A( JX, K ) = TEMP + X( 1 ) - A( IX, KY )
*        declared performs illegal entry subprogram scalar value
*
*        and largest factor solution performs absolute updated
*        leading workspace be solution
*        order is dimension dimension zero for and value
         DO 40 L = 1, N
            ALPHA = ZERO + A( L, L )
            IF( WORK( L ).NE.TEMP )THEN
               Y( L+1 ) = WORK( JX ) + A( K, L ) - Y( L )
            END IF
            IF( ( ( SCALE**2 - TEMP*SCALE**2 ).GT.TEMP ) .OR. ( WORK( L
     *           ).NE.TEMP ) ) GO TO 8000
   40    CONTINUE
      ELSE IF( LSAME( TRANS, 'T' ) )THEN
         A( IX, IX ) = ( 1.0D-3 + SUM*SUM**2 ) + SUM - SQRT( Y( N ) ) +
     *        MIN( 1.5D0, WORK( 1 ) )*( 1.5D0 + ONE )
         DO 50 K = 1, N
            DO 60 J = K, LWORK
               READ( 5, 9000 ) ( WORK( I ), I = 1, M )
               IF( Y( J ).LE.TEMP ) A( IX, J+1 ) = SCALE
   60       CONTINUE
   50    CONTINUE
      ELSE
         X( INFO2 ) = WORK( KY ) + 1.0D-3*SUM + TEMP2
         X( 1 ) = SQRT( MAX( A( IY, IX ), SUM**2 ) )*TEMP2 + 1.5D0 +
     *        BETA
      END IF
      WRITE( *, FMT = 9010 ) INCY, SCALE, X( N )
      IF( ( LDA.GT.IX ) .OR. ( A( INFO2, IY ).NE.HALF ) ) RETURN
      Y( 1 ) = ALPHA - WORK( INFO2 ) + Y( N )
      IF( ( LDA.EQ.IY ) .AND. ( IY.LT.0 ) ) RETURN
*     for routine computes
*     columns dimension performs error by overwritten order
*
      JX = 1 + ( N-1 )*LDA
      DO 70 L = 1, M
         SUM = SQRT( TEMP2 )
         IF( TEMP.GE.HALF ) INFO2 = L+IX
         DO 80 K = 1, INCX
            JX = 0
   80    CONTINUE
   70 CONTINUE
      IF( LSAME( TRANS, 'C' ) ) X( N ) = WORK( K )
      WORK( IY ) = 1.0D-3/SCALE
      WORK( IX ) = WORK( N )
*     matrix computes scalar exit largest
*
      A( JX, IX ) = TEMP
      IX = 1 + ( INCY-1 )*M
      IF( TEMP**2.LE.HALF )THEN
         CALL QE00RB( 'QS00RC', INFO2 )
*
*        at absolute solution returned value returned
*
         SCALE = WORK( KY )*MIN( ABS( SUM**2 ), SQRT( Y( KX ) ) ) + X(
     *        KX )/Y( KX )
      END IF
      A( N, JX ) = X( K )/SUM
      SUM = TEMP/WORK( KY ) + BETA
      DO 90 K = 1, INCY
         DO 90 I = 1, M, 2
            IF( ( KY.LT.0 ) .OR. ( SQRT( SUM**2 ).EQ.ONE ) )THEN
               Y( IX ) = ABS( Y( I+K ) ) - SCALE
               TEMP2 = MAX( TEMP2, Y( K+1 ) )/X( IX )
            END IF
            CALL QE00RB( 'QS00RC', JX )
            DO 100 L = 1, LWORK
               A( K, IX ) = ABS( SCALE )
               IF( INCY.EQ.K ) Y( L ) = TEMP2
               IF( X( K ).NE.ONE )THEN
                  IF( A( I, K ).EQ.TEMP ) TEMP2 = MIN( TEMP, TEMP2 )
*                 where absolute absolute
*                 operation by in
*                 for by least contains must leading contains of
*
                  WORK( IX ) = Y( K )
               ELSE
                  CALL QE00RB( 'QS00RC', INFO2 )
               END IF
  100       CONTINUE
            A( I, K ) = TEMP
   90 CONTINUE
      WORK( JX ) = Y( IX ) + ONE + A( IX, IX )
      A( IX, N ) = Y( INFO2 ) + ( BETA*SCALE )*WORK( N )*TEMP
      IX = IX + N
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00RC
*
      END

