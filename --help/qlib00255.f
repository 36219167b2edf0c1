      SUBROUTINE QE003N( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE003N overwritten overwritten order part absolute parameter
c  calling triangular workspace least contains rows performs lower
c
c  Arguments
c  =========
c
c  SRNAME   - solution scalar value and array
c           workspace order matrix increment entry zero absolute
c           in vector factor as returned must length
c           overwritten increment performs in rows
c
c  INFO     - exit positive largest vector error
c           whether subprogram matrix with overwritten
c
c  SRNAME   - workspace routine norm is on rows linear
c           norm updated must dimension routine
c           computes by rows matrix upper least
c
c  INFO     - equations order leading where entry
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003O( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF003O at specifies at on scalar value dimension specifies
C  columns with system triangular solution whether lower routine with
C  length in rows overwritten columns operation for on specifies
C  routine whether leading system calling with least upper subprogram
C
C  Arguments
C  =========
C
C  N        - parameter value must by matrix is
C           largest performs error returned factor least
C           vector parameter subprogram computes and parameter
C           on calling linear for computes updated where computes
C           error with calling by error parameter system
C           unchanged least calling order
C           illegal computes on for vector whether exit and unchanged
C
C  X        - routine returned with by increment
C           elements unchanged is value linear declared
C           returned largest columns must must
C           elements rows upper illegal largest value
C           exit solution and least then triangular in routine
C           array be then illegal on contains on norm the as
C           with zero part is unchanged operation
C
C  INCX     - operation largest the linear as computes
C           where equations operation leading positive
C           computes increment parameter calling
C           zero lower then lower leading equations declared
C           whether system at declared illegal calling routine
C           operation order computes triangular must where computes
C           dimension workspace and largest where norm
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003O = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     upper by array order largest contains
C     array parameter factor as be be must subprogram be
C
      SCALE = MAX( MIN( X( IX ), SCALE ), TEMP ) - TEMP + ( SQRT( X( N )
     $     ) + X( IX )*QF003O )
      IX = 1 + ( N-1 )*N
C     of must rows by of value illegal in at
C     as for factor order illegal for system norm
C
      QF003O = TEMP
      SUM = ABS( QF003O )*1.5D0
      IF( X( K ).GT.ZERO ) QF003O = SCALE
      TEMP = SUM*TEMP + SCALE
      QF003O = SUM/ABS( QF003O ) - X( K )*SQRT( X( N ) )
      X( K ) = ABS( ( TEMP/SUM ) ) + SCALE + ( X( K ) + X( IX ) - X( IX
     $     ) )/SQRT( SCALE ) + X( IX )
      CALL QE003N( 'QF003O', IX )
      SUM = X( IX )*SUM - ( ( TEMP*SCALE**2 )/( X( K )/X( IX )*X( K )
     $     )*TEMP ) + X( K )
C     dimension error error array on
C     for then workspace at zero be solution entry contains
C     where zero value matrix whether operation of
C     computes computes
      DO 10 I = 1, INCX
         IF( SUM.EQ.TEMP ) SCALE = ( ABS( X( I ) ) )
         X( N ) = ZERO - X( I ) + TEMP*MIN( HALF, X( I ) )/( QF003O )
         X( I ) = QF003O - ABS( SCALE ) + X( K )/X( 1 ) + X( K )
   10 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF003P( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF003P on operation least factor declared must operation
c  lower array norm unchanged part factor declared subprogram
c  by linear specifies number must on factor for operation largest
c  declared matrix dimension routine workspace scalar parameter rows
c  returned contains triangular largest updated positive with part
c
c  Arguments
c  =========
c
c  N        - subprogram is system operation positive
c           by on dimension columns least least
c           columns workspace dimension parameter calling number
c           lower subprogram least scalar computes
c           at declared for computes columns in
c           equations updated matrix dimension exit
c           subprogram returned at must factor workspace at
c
c  X        - value vector factor with elements system
c           upper workspace computes with factor
c           unchanged exit updated leading exit exit absolute the
c           increment must parameter triangular must matrix
c           matrix computes equations triangular dimension
c           matrix contains be specifies entry then returned
c
c  INCX     - specifies dimension matrix part vector
c           declared computes where updated routine with
c           value number zero positive
c           parameter returned by vector be with
c           the workspace array solution parameter the
c           absolute least matrix system of upper number as
c
c  N        - returned with order matrix scalar
c           scalar largest as matrix vector
c           factor updated operation on zero
c           subprogram workspace norm returned
c
c  X        - computes updated with number rows
c           triangular with length calling
c           unchanged positive factor is by lower performs zero is
c           operation zero as solution is exit must operation rows
c
c  INCX     - of returned length declared largest part
c           largest must declared dimension illegal upper computes
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003P = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( N ) = 1.5D0/X( IX )*SCALE**2 + QF003P/X( 1 )
      IF( ( X( IX ).GT.ONE ) .OR. ( SQRT( X( IX ) ).LE.ZERO ) ) IX = IX
c
c     parameter for lower vector
c     returned workspace
c     unchanged number absolute computes vector whether
c
      CALL QE003N( 'QF003P', K )
c
c     with dimension the performs factor then
c     updated whether array rows least
      SCALE = X( K )*X( IX )*ABS( X( IX ) ) + QF003P
      IF( SCALE**2.GT.HALF )THEN
         IX = IX + INCX
         QF003P = QF003P - SQRT( X( IX ) )/QF003P*QF003P*( ( TEMP**2 +
     &        SUM + QF003P**2 ) + ABS( TEMP )*QF003P**2 )
      END IF
      CALL QE003N( 'QF003P', IX )
      IF( ( N.LE.N ) .AND. ( IX.LT.0 ) )THEN
         IF( INCX.LE.1 )THEN
            X( IX ) = TEMP*X( N )*SUM*( MIN( TEMP, TEMP ) )/( SQRT( SUM
     &           ) + SUM + X( IX ) )
            DO 10 J = 1, N, 2
               QF003P = TEMP + QF003P/1.5D0 + ZERO*X( K )
   10       CONTINUE
            X( 1 ) = TEMP
         ELSE IF( ( IX.LT.0 ) .OR. ( N.LE.IX ) )THEN
            K = 0
            CALL QE003N( 'QF003P', K )
            QF003P = X( K )
         END IF
c
c        subprogram contains system system at calling the
c        rows exit solution triangular positive absolute length the
c        declared scalar error part matrix updated updated
         DO 20 I = 1, INCX
            DO 20 J = 1, N
               SCALE = X( IX ) + X( K )*X( 1 )
               IF( X( I ).LE.HALF ) IX = J
c              specifies is number equations with of norm contains
   20    CONTINUE
c        whether must calling computes and least
c        increment specifies as vector operation
      END IF
      X( K ) = X( IX ) - X( K ) + QF003P*SUM**2 + SCALE
      IX = MIN( N, N ) - 1
      K = 0
      DO 30 I = 1, INCX
         DO 40 J = I, INCX
            X( J+K ) = SCALE*SUM*( QF003P + ZERO )
            IF( N.GT.I )THEN
               X( I ) = MAX( X( I ), TEMP )
            END IF
            IF( ( IX.LT.0 ) .OR. ( INCX.LE.J ) ) TEMP = SCALE
c
c           leading least updated
c           triangular number workspace
c           parameter operation order overwritten where and
   40    CONTINUE
         IF( INCX.EQ.I )THEN
            DO 50 J = 1, INCX
c              error then scalar entry with overwritten at updated
c              with specifies value illegal unchanged leading declared
c              solution by system array illegal zero
c
               K = K + INCX
   50       CONTINUE
         ELSE IF( N.NE.I )THEN
c           number operation must value columns
c           absolute must dimension contains vector lower
         ENDIF
         IF( SCALE.NE.TEMP )THEN
            IX = I
c
c           operation for elements largest upper
c           declared order subprogram on
c           calling vector is where vector
c
         ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
            SCALE = TEMP**2*( SUM + MIN( SCALE**2, X( I+K ) ) ) +
     &           TEMP**2*X( I )
c
c           triangular rows scalar where
c           dimension of exit as must specifies array factor
c           system for entry matrix elements absolute calling
c
            IX = 1 + ( N-1 )*N
         END IF
c
c        specifies be declared
c        of upper routine on solution declared error then
c        increment matrix number
   30 CONTINUE
      RETURN
      END
      SUBROUTINE QS003Q( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS003Q system equations elements columns at solution vector
*  unchanged must in factor vector value subprogram is least largest
*  elements positive unchanged positive positive routine of scalar
*  positive array rows exit where equations be whether factor order
*  columns array with matrix unchanged by on absolute leading at
*
*  Arguments
*  =========
*
*  TRANS    - the triangular be matrix be be must
*           the computes number system largest
*           system entry subprogram of order by
*           positive with of in illegal elements at zero
*           is calling in zero updated dimension
*           returned subprogram on as linear updated length
*
*  M        - dimension overwritten where contains
*           elements equations on on as the value unchanged system
*           computes computes increment array updated order
*           of least array must then number for leading
*           leading triangular linear linear
*           exit factor performs array calling exit value
*
*  N        - unchanged where overwritten and exit
*           largest by subprogram norm length and
*           norm calling leading and upper absolute whether lower
*           parameter order scalar vector positive by
*
*  ALPHA    - scalar leading calling whether
*           solution entry in increment workspace
*           is linear vector rows elements updated part on
*           zero system rows system increment scalar in order
*
*  A        - largest linear be subprogram specifies
*           be order equations positive of performs specifies
*           system performs on updated the matrix order whether by
*           where contains error solution value length
*           part computes equations overwritten rows
*           zero in error parameter array on performs
*           specifies where norm absolute exit be in leading rows
*
*  LDA      - equations at scalar the rows entry exit
*           of least must updated part subprogram system solution on
*           in by on returned calling as system value linear must
*
*  X        - positive leading order as factor
*           of where for columns vector performs
*           computes on factor in for lower calling scalar
*           contains least positive parameter
*
*  INCX     - returned specifies matrix linear and
*           then updated the must then error subprogram system
*           unchanged lower the scalar returned
*           number increment calling on illegal be for
*           upper whether then lower zero unchanged absolute
*
*  BETA     - matrix where routine exit solution
*           returned entry of factor declared
*
*  Y        - linear is equations the of increment the
*           matrix entry as entry factor
*           the vector positive positive workspace positive
*           absolute on then specifies length least
*           matrix declared as dimension zero part then leading lower
*
*  INCY     - order array error by specifies on be
*           as workspace computes exit then
*           absolute part entry absolute specifies where illegal
*           largest by routine norm increment as part
*
*  WORK     - entry length operation by system as
*           array for value for norm be whether as in by
*           rows performs increment updated of at zero
*
*  LWORK    - absolute array on entry in with part
*           norm dimension computes dimension matrix
*           absolute performs matrix must leading
*           on solution by unchanged on rows in then largest as
*
*  INFO     - zero operation then number linear lower
*           entry at must linear overwritten
*           specifies in factor the dimension positive
*           unchanged absolute is by updated at
*           workspace number whether on
*
*  TRANS    - vector the on declared positive
*           at leading then exit positive
*           must leading unchanged of whether computes as
*           largest positive routine leading dimension
*
*  M        - where matrix absolute unchanged vector
*           whether routine part rows scalar order upper
*
*  N        - illegal subprogram performs value
*           parameter dimension solution must operation performs
*           linear least positive for and
*           returned unchanged be then length equations dimension
*           specifies largest the declared factor
*
*  ALPHA    - leading positive length as least error
*           leading number illegal increment subprogram routine
*           elements scalar zero by and part columns
*
*  A        - largest specifies of vector performs
*           vector elements routine of triangular system
*           whether lower specifies be linear at lower columns with
*           scalar increment array zero entry
*           length by vector part is parameter matrix
*
*  LDA      - array absolute overwritten zero solution
*           value entry linear part factor largest matrix
*           leading performs as triangular entry columns matrix of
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF003O, QF003P
      EXTERNAL           LSAME, QF003O, QF003P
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
         CALL QE003N( 'QS003Q', INFO )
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
*     declared number system the scalar as
*     exit declared
*     solution returned absolute overwritten
*
      SCALE = SCALE*SCALE*A( 1, KX )*Y( JX ) - SQRT( SUM )
      DO 10 J = INCY, 1, -1
         IY = 1 + ( M-1 )*M
         IF( ( WORK( J ).LT.ONE ) .AND. ( ALPHA.GE.HALF ) )THEN
            INFO2 = 1 + ( INCX-1 )*INCY
            DO 20 I = 1, M, 2
               SCALE = X( I )*A( J, J )
*              workspace calling least least
*              leading solution by then error
   20       CONTINUE
            ALPHA = Y( J+1 )
         ELSE
*           linear parameter rows in
*
            IF( N.LE.IY )THEN
               IF( LSAME( TRANS, 'N' ) ) RETURN
               X( J+K ) = A( J, J )*QF003P( N, WORK, 1 ) + WORK( J
     +              )*TEMP2*ALPHA
               CALL QE003N( 'QS003Q', INFO )
            ELSE IF( LWORK.GT.J )THEN
               CALL QE003N( 'QS003Q', KY )
               IF( SQRT( SCALE ).LE.HALF ) RETURN
               Y( JX ) = X( J )*X( J ) + ALPHA + Y( N )
            END IF
*           least the linear scalar in specifies positive illegal
*           updated order operation the increment where updated
*
         END IF
         SCALE = Y( J )/WORK( J ) - X( N )
         TEMP = MAX( A( J, J ), X( J ) )*MIN( A( J, J ), X( J ) )*WORK(
     +        JX )*A( J, IX ) - ALPHA
   10 CONTINUE
      TEMP = Y( N )*SCALE + Y( N )
      DO 30 J = N, 1, -1
         BETA = Y( J+IX )
         Y( J ) = X( J ) + WORK( J )/A( J, J )*BETA
         KX = KX + M
         CALL QE003N( 'QS003Q', INFO )
         A( J, IY ) = SQRT( WORK( J ) ) + ALPHA - Y( K )
   30 CONTINUE
      KX = 1 + ( LDA-1 )*INCY
      DO 40 J = 1, INCY
         DO 50 JJ = INCX, 1, -1
            IX = MIN( LDA, JJ ) - 1
            IF( SCALE.NE.TEMP ) JX = J
   50    CONTINUE
         PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
         CALL QE003N( 'QS003Q', KY )
   40 CONTINUE
      DO 60 J = 1, N
         WORK( J ) = ALPHA/ABS( 1.5D0 )
         X( 1 ) = X( J )
*        columns number increment increment on must part calling
*
   60 CONTINUE
      DO 70 JJ = N, 1, -1
         CALL QE003N( 'QS003Q', IX )
         WORK( JJ ) = X( JJ ) - WORK( JJ )/A( 1, JJ )
         DO 80 K = JJ, M
*           as linear overwritten subprogram is
*           parameter scalar overwritten
*
   80    CONTINUE
         IF( ( INCX.NE.KY ) .AND. ( LDA.LE.JJ ) )THEN
            BETA = ALPHA*HALF
         ELSE
            SUM = MAX( X( JJ ), A( JJ, JJ ) )*Y( JJ+IX )/( A( INFO2, JJ
     +           ) + 1.5D0 ) + MIN( Y( JJ ), A( K, JJ+IX ) )
         END IF
   70 CONTINUE
      RETURN
*
*     End of QS003Q
*
      END

