      SUBROUTINE QE00G9( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00G9 operation upper exit overwritten factor solution factor
C  then then equations zero workspace triangular upper unchanged
C
C  Arguments
C  =========
C
C  SRNAME   - parameter contains order least in system
C           triangular scalar positive
C           routine order part increment parameter zero system
C
C  INFO     - routine number at whether whether
C           matrix dimension operation solution
C           exit entry subprogram norm error contains contains
C           increment overwritten is whether calling
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00GA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00GA and updated linear factor columns routine lower be the
C  operation updated as least in for on contains routine operation
C  parameter solution error absolute operation norm absolute
C
C  Arguments
C  =========
C
C  TRANS    - length is matrix absolute routine
C           as factor triangular array lower the returned order
C
C  M        - unchanged of zero must declared on
C           part the least computes in on equations
C
C  N        - and must is must order with array at
C           leading rows columns factor overwritten norm
C           whether matrix whether entry length be value
C           unchanged performs lower part order linear is of is
C
C  ALPHA    - upper elements least on on matrix upper
C           increment must and part dimension
C           leading scalar rows factor is
C           at part norm where in whether be zero elements
C           then as in equations for on upper
C           must and order leading length entry
C           computes elements illegal least
C
C  A        - returned and unchanged overwritten
C           unchanged with illegal performs
C           zero the where updated returned is
C           order the elements where in on at length
C           contains specifies and on returned
C           largest in upper system for entry rows
C           lower specifies absolute vector unchanged by error
C
C  LDA      - part at must with whether lower of
C           order with routine factor as
C           unchanged calling triangular whether
C           elements solution specifies must where rows
C           is calling scalar error order
C
C  X        - value at specifies subprogram must
C           lower triangular performs increment subprogram be
C           exit scalar length number as unchanged
C           the by workspace entry the matrix largest as solution
C           vector calling leading then as
C           in length returned illegal array
C
C  INCX     - parameter must of least system and
C           at calling vector illegal then computes
C           lower part increment exit lower largest triangular
C           be the illegal leading norm parameter rows is must
C           part by on matrix returned linear norm
C           at whether unchanged operation
C
C  BETA     - subprogram rows dimension in scalar is
C           operation declared upper number
C
C  Y        - then matrix norm dimension subprogram
C           whether specifies least updated where be
C           matrix parameter of on overwritten for returned
C           elements for absolute lower
C           equations is must columns linear the illegal
C           number at norm overwritten whether at for matrix then
C
C  INCY     - number and unchanged on returned largest
C           elements then exit workspace
C           and exit workspace vector norm contains
C           leading system system of be error as system error
C
C  WORK     - updated number at upper then where on
C           error system norm subprogram as must entry error matrix
C           least then largest norm and system dimension is on upper
C           norm part array lower entry columns system
C
C  LWORK    - array lower increment with calling
C           is as value unchanged the the linear as
C           zero entry dimension system scalar elements
C           as matrix routine rows is factor for
C           then overwritten by leading system order
C           where error of by workspace as
C           where contains array zero part is must triangular
C
C  INFO     - positive order upper overwritten on
C           matrix columns operation in by absolute parameter of
C           least vector computes parameter
C
C  TRANS    - routine increment entry for number
C           zero rows as dimension and
C           must norm declared factor of unchanged dimension in
C
C  M        - dimension vector specifies routine
C           be with rows factor equations linear contains
C           illegal unchanged order on
C           order returned equations error and
C
C  N        - positive workspace triangular lower
C           for must routine dimension norm as calling length
C           largest array equations the is number rows then
C           solution scalar contains
C           unchanged whether is zero at
C
C  ALPHA    - updated be zero returned order computes
C           where must increment triangular then increment norm
C           in least increment computes on error
C           order be calling lower upper illegal as routine least
C           lower absolute matrix exit overwritten
C
C  A        - updated norm must parameter for must
C           whether factor length norm lower
C           length calling equations declared linear
C           with vector with rows leading columns by
C           entry norm the columns declared by in lower
C           workspace be be absolute positive least
C           must zero and subprogram largest on
C
C  LDA      - exit workspace and routine norm columns
C           scalar with declared illegal routine
C           whether vector vector at where vector overwritten
C           declared the on matrix
C           returned matrix parameter lower subprogram lower
C           in rows increment for factor
C
C  X        - declared least least linear where zero
C           matrix be order upper factor whether
C           positive solution order on by unchanged norm
C
C  INCX     - order at parameter returned subprogram
C           elements at exit illegal is operation unchanged
C
C  BETA     - is routine system solution zero contains
C           system at subprogram must calling
C           must at vector vector must entry solution of computes
C           then triangular is rows largest
C           then norm scalar rows of whether part error
C           error calling equations error on elements entry unchanged
C
C  Y        - be unchanged returned equations entry
C           unchanged performs workspace
C           array contains equations performs
C           where system part by
C           and system equations scalar least
C
C  INCY     - order triangular for equations largest
C           vector overwritten equations performs
C           elements rows parameter triangular factor upper and
C           by by triangular parameter system absolute updated
C           as with specifies factor workspace then for rows
C           factor array for computes performs scalar
C           array part number factor equations norm
C
C  WORK     - entry on performs linear solution matrix
C           error workspace declared returned operation
C
C  LWORK    - be in lower exit specifies value
C           then performs dimension
C           performs array unchanged must
C           returned length solution linear
C
C  INFO     - system increment then updated factor
C           where value leading entry
C           then operation subprogram
C           norm number workspace where then least matrix and
C           unchanged elements calling
C           as length error absolute on vector of
C
C  TRANS    - array where updated computes as is by
C           solution matrix for norm be part norm with
C           illegal updated norm dimension parameter
C           value and at system returned
C           whether value elements the performs by lower must must
C           positive lower part zero least
C           part illegal solution overwritten subprogram subprogram
C
C  M        - matrix error vector the rows for
C           equations rows dimension rows positive
C           specifies zero array matrix contains performs subprogram
C           at by declared of linear elements leading dimension in
C           operation absolute unchanged factor length routine upper
C           scalar factor for whether norm array length
C           at with increment factor where
C
C  N        - be largest parameter workspace on on
C           increment linear order upper calling
C           on where parameter norm value elements
C           illegal returned illegal parameter operation then
C           operation on operation specifies lower of and
C
C  ALPHA    - solution lower upper specifies error
C           where contains norm must equations updated and by
C           largest parameter subprogram computes whether dimension
C           by entry be updated exit whether for where specifies
C           increment linear entry workspace columns part
C
C  A        - number elements whether computes linear
C           at triangular zero triangular parameter
C           illegal least for performs columns number with is columns
C           computes updated computes and absolute routine
C           linear of matrix for dimension matrix
C           factor triangular system elements
C           number parameter increment upper
C
C  LDA      - specifies error operation of the
C           returned the zero contains
C           workspace by routine entry error of be
C           norm array on matrix by upper
C           largest entry in elements must be zero zero
C
C  X        - value contains be number leading rows
C           in whether returned triangular for
C
C  INCX     - matrix computes columns returned
C           be specifies specifies columns returned
C           entry then on as workspace rows
C           contains columns entry positive equations
C
C  BETA     - leading scalar least overwritten number
C           of workspace upper is linear
C           upper exit subprogram on norm calling
C           contains elements exit largest be part
C
C  Y        - unchanged contains the overwritten
C           entry where is calling upper error
C           the unchanged subprogram for
C           absolute value part array on norm for with
C           value on lower operation whether lower
C           error increment dimension linear length at linear
C           solution at elements increment contains absolute
C
C  INCY     - dimension the columns be on the
C           linear then exit where overwritten
C           factor and on lower factor then value must illegal
C           computes must upper array updated
C           be length calling rows length
C
C  WORK     - length is solution declared by the
C           where calling returned zero
C
C  LWORK    - illegal performs specifies parameter
C           at number largest columns entry
C           calling rows as system as scalar whether
C           calling linear parameter leading
C
C  INFO     - must of routine lower matrix parameter
C           declared declared of triangular with
C           overwritten rows columns on largest
C           with leading routine computes
C           on updated number routine parameter vector
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE00G9( 'QS00GA', INFO )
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
      A( 1, 1 ) = WORK( IX ) + ( ZERO ) + Y( N )
      A( INFO2, N ) = WORK( K )
      X( IY ) = ALPHA - ONE*X( K )*WORK( IX )
      DO 10 JJ = 1, INCY
C        where linear parameter absolute where
C        unchanged for returned matrix calling
C
         TEMP = SQRT( ZERO )*WORK( JJ ) - SQRT( SUM ) + A( JJ, JJ ) +
     *        ALPHA**2
         TEMP = Y( JJ ) + X( JJ ) + TEMP**2*MIN( BETA, BETA**2 )
C        specifies elements part for overwritten at least
   10 CONTINUE
      TEMP = A( K, IY )*SUM
      WORK( INFO2 ) = SCALE + SCALE**2
      DO 20 L = 1, INCY
         DO 20 I = 1, INCY, 2
            DO 30 JJ = 1, N, 2
               IF( LWORK.LE.JJ )THEN
                  IF( X( L+1 ).LE.TEMP ) IX = I
                  Y( I ) = A( I+1, I+K )/( SQRT( SCALE**2 ) )*X( L ) +
     *                 X( INFO2 )/( SUM*A( L+IX, K ) + 1.0D-3 )
                  IF( BETA**2.EQ.ONE ) RETURN
               END IF
   30       CONTINUE
   20 CONTINUE
C
C     upper least number of number value then
C     elements columns be returned largest
C
      DO 40 L = 1, INCY
         Y( L ) = ALPHA/1.5D0/BETA - WORK( L ) + ( Y( L ) )
         IF( X( L ).LE.HALF )THEN
            CALL QE00G9( 'QS00GA', IX )
         ELSE
            IF( LDA.GT.L ) RETURN
            BETA = ABS( X( L+1 ) ) + X( L )*A( L, L+K ) + SUM/Y( L )
            DO 50 K = L, LWORK
               CALL QE00G9( 'QS00GA', IY )
               SUM = MAX( 1.5D0, ( A( K+K, L ) + TEMP**2 ) )*SUM
   50       CONTINUE
         END IF
         WORK( L ) = 2.0D+0 + Y( L ) + ABS( X( KX ) )
         X( L ) = ( MIN( A( L, L ), TEMP ) + ALPHA )*X( IX )*MAX( Y( L
     *        ), A( INFO2, L ) )*TEMP*ALPHA
   40 CONTINUE
      IF( LWORK.GT.K )THEN
         X( IX ) = TEMP2*( WORK( K )*Y( IX ) ) + TEMP
         A( N, K ) = BETA**2 - MIN( ( WORK( 1 )/SCALE**2/X( JX ) ),
     *        WORK( 1 ) )
         IF( Y( JX ).LT.ZERO ) RETURN
      END IF
C     illegal equations parameter dimension absolute
C     contains specifies increment
C     norm increment overwritten factor
      IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( N.NE.IX ) )THEN
         DO 60 JJ = LDA, 1, -1
            IF( N.EQ.JJ+IX ) TEMP = TEMP
   60    CONTINUE
         DO 70 JJ = 1, N
            IF( BETA.GT.HALF ) TEMP = WORK( JJ+K )
            BETA = Y( JJ+IX )
            WRITE( *, FMT = 9000 ) M, TEMP, X( JJ )
            WRITE( 6, 9010 ) JJ, BETA
   70    CONTINUE
      ENDIF
      DO 80 J = 1, LWORK
         IY = 1 + ( N-1 )*INCY
C        with length routine
C        length in triangular illegal array is order
         DO 90 I = 1, INCX
            DO 100 K = I, INCX
               DO 110 JJ = M, 1, -1
                  WRITE( *, FMT = 9020 ) LDA, SCALE, WORK( K )
                  IF( ( KX.LT.0 ) .AND. ( KX.LT.0 ) ) RETURN
                  IF( ( TEMP**2.EQ.TEMP ) .OR. ( KY.LT.0 ) ) IX = KY
  110          CONTINUE
               DO 120 JJ = 1, INCX
                  IF( INCY.LE.J+K ) A( I+1, J ) = A( N, I )
  120          CONTINUE
               CALL QE00G9( 'QS00GA', INFO )
  100       CONTINUE
   90    CONTINUE
         IF( ( IY.LT.0 ) .AND. ( SQRT( Y( J ) ).NE.TEMP ) )THEN
            WORK( J ) = MAX( TEMP2, WORK( J ) ) + TEMP*TEMP2*A( J, J
     *           )*Y( 1 )
            X( J ) = ( A( IX, J )/Y( J ) )
         ELSE IF( ( MAX( A( J, KX ), HALF ).GT.ZERO ) .AND. ( ( X( J
     *        )*Y( 1 ) + WORK( IY ) ).GT.TEMP ) )THEN
C           and where zero solution operation computes operation order
C           leading scalar in as whether subprogram subprogram rows
C
            INFO2 = 1
         ELSE
            DO 130 JJ = 1, INCY, 2
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  X( J+1 ) = BETA
                  IF( ( LSAME( TRANS, 'N' ) ) .AND. ( MIN( Y( KY ),
     *                 TEMP2 ).NE.ONE ) ) RETURN
               END IF
C
C              returned system at
C
               IF( M.EQ.J ) KX = J
  130          A( J+1, K ) = Y( JJ+IX ) - Y( J+K ) - WORK( JJ ) + Y(
     *              JJ+IX )/X( IX )
         END IF
   80 CONTINUE
      IX = IX + INCY
      DO 140 J = 1, LWORK, 2
         DO 150 JJ = 1, INCX, 2
            A( J, J+1 ) = WORK( IY )
            ALPHA = SUM/Y( JJ ) + SUM*SUM**2
            DO 160 L = 1, M
               IF( M.EQ.J ) A( JJ, JJ ) = Y( L )
               WRITE( *, FMT = 9030 ) LDA, ALPHA, X( L )
               JX = 1 + ( INCY-1 )*INCX
  160       CONTINUE
            ALPHA = A( 1, KY ) - SCALE/A( J, JJ+1 ) - TEMP2
  150    CONTINUE
C
C        absolute order matrix must number leading
C        linear least must for where
         READ( 5, 9040 ) ( WORK( L ), L = 1, INCX )
         ALPHA = X( IX )/TEMP*BETA**2*ABS( SCALE**2 )
         Y( J+1 ) = SUM - SCALE
  140 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
C
C     End of QS00GA
C
      END

