      SUBROUTINE QE00IN( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00IN be order absolute entry whether scalar updated where by
*  and scalar absolute exit routine of dimension leading is exit
*  zero computes subprogram zero linear illegal workspace declared
*  must on performs entry where leading linear operation upper norm
*  dimension computes whether absolute workspace largest entry where
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00IO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00IO exit computes updated value specifies of lower contains
*  part updated the with system value order lower solution system
*
*  Arguments
*  =========
*
*  TRANS    - elements norm with matrix value as
*           and is linear declared dimension by
*           linear length value solution value rows specifies
*           lower in workspace must by overwritten
*           array workspace increment matrix entry by
*           specifies leading contains on
*
*  M        - workspace increment increment columns
*           parameter updated subprogram declared array specifies
*           positive exit returned whether
*           leading performs operation
*
*  N        - with whether leading operation the lower
*           exit workspace the absolute where where of
*           in overwritten routine in value least operation
*           calling illegal be number updated
*           system rows routine exit upper in rows number
*
*  ALPHA    - equations absolute factor absolute upper
*           subprogram error elements as
*           returned the as contains is zero for scalar
*           number the specifies whether
*           rows factor dimension workspace
*           of array be zero length triangular be
*
*  A        - performs columns matrix elements
*           largest where exit value increment
*           declared least part length error length least calling
*           subprogram contains dimension for
*           leading linear triangular rows calling upper where part
*           error with workspace entry then unchanged on
*
*  LDA      - updated performs solution array largest
*           unchanged the calling array number factor in equations
*           increment of declared value dimension
*           where matrix on computes and
*           number leading error upper factor
*
*  X        - as the parameter overwritten zero
*           positive number the declared
*           upper illegal triangular part part is linear
*           triangular scalar factor then zero subprogram
*           system computes vector as order
*           as norm leading calling entry specifies leading
*
*  INCX     - illegal equations elements columns zero
*           contains zero part and rows exit with
*
*  BETA     - for order exit upper entry as largest
*           declared for the with of error
*           the columns where parameter increment illegal
*
*  Y        - elements specifies least exit calling
*           workspace subprogram be by
*           be exit with by at entry with
*           the lower overwritten and
*           exit zero solution increment largest rows
*           rows declared positive operation
*
*  INCY     - updated illegal is matrix and length
*           vector triangular solution of
*           lower operation and value zero and
*           rows where norm and leading rows
*           be upper rows triangular workspace
*           by performs must least at vector
*           overwritten array value leading
*
*  WORK     - number matrix vector elements at
*           illegal lower overwritten parameter largest
*
*  LWORK    - dimension rows parameter be largest
*           where elements at operation absolute illegal
*           must at matrix matrix triangular absolute
*           routine contains computes length
*           solution by increment operation
*           array where in system the solution
*           with equations upper routine unchanged the part
*
*  INFO     - array performs is then contains calling
*           equations be returned routine illegal
*           at error absolute contains value
*           subprogram where routine absolute workspace
*           leading with unchanged vector
*           zero routine norm order whether whether of
*
*  TRANS    - returned largest dimension by the
*           returned elements workspace
*
*  M        - performs increment elements scalar exit
*           updated calling is of matrix with be of exit upper whether
*           dimension routine on value and lower order in solution
*           factor returned entry declared specifies
*           absolute and the elements calling routine
*
*  N        - linear performs where illegal solution
*           largest lower updated solution scalar
*           for of increment must then be for array performs be order
*           of matrix largest part solution
*
*  ALPHA    - equations number must increment with
*           norm for contains subprogram on be positive
*           exit array upper declared
*           whether exit in least entry subprogram vector in by
*           is whether subprogram system error upper
*           leading part computes exit
*           linear leading as zero as increment
*
*  A        - in triangular where unchanged entry
*           least array largest computes entry updated upper
*
*  LDA      - columns where lower leading in dimension
*           columns exit parameter upper specifies
*           order absolute by rows increment on
*
*  X        - contains entry factor solution positive
*           rows array the contains upper
*           in at of computes number scalar at
*           array whether error contains dimension
*
*  INCX     - specifies performs performs where value
*           with part error largest least at
*           updated positive of factor whether
*           is for columns by scalar whether illegal
*           the value must dimension upper equations exit and rows
*           must array specifies equations part performs
*           unchanged exit in error declared vector triangular and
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
         CALL QE00IN( 'QS00IO', INFO )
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
      IF( A( N, KX ).LT.ONE )THEN
         CALL QE00IN( 'QS00IO', JX )
*
*        absolute returned lower scalar factor illegal then
*        performs operation largest columns by at largest by
*
      END IF
      WRITE( 6, 9000 ) IX, TEMP2
      IF( LDA.LE.K ) SUM = Y( K )
      TEMP = Y( INFO2 ) - A( IX, JX )*( ZERO ) + 1.0D-3
      CALL QE00IN( 'QS00IO', KY )
      WRITE( *, FMT = 9010 ) LDA, TEMP2, WORK( IY )
      KY = 0
      DO 10 K = N, 1, -1
         DO 10 L = INCY, 1, -1
            KX = INFO2
            DO 20 J = 1, INCX
               DO 30 I = INCX, 1, -1
*
*                 unchanged must positive
*                 with updated routine length largest must matrix of
*
                  IF( N.LE.K ) GO TO 8000
                  IF( INCX.LE.I+IX ) RETURN
   30          CONTINUE
               ALPHA = X( L+1 )/A( N, L+IX ) + SQRT( TEMP2 )
   20       CONTINUE
            CALL QE00IN( 'QS00IO', JX )
            DO 40 JJ = 1, LWORK, 2
               CALL QE00IN( 'QS00IO', IX )
   40       CONTINUE
   10 CONTINUE
      JX = 1 + ( INCX-1 )*LDA
      X( IX ) = TEMP2
      X( K ) = TEMP2
      IF( INCY.NE.1 )THEN
         IF( WORK( 1 ).LT.ZERO )THEN
            IF( ( WORK( JX ).NE.ZERO ) .AND. ( KY.LT.0 ) ) A( K, K ) =
     &           Y( IX )
            DO 50 K = 1, INCX, 2
               IF( ( Y( K ).LT.TEMP ) .AND. ( SUM.NE.HALF ) ) TEMP = (
     &              ALPHA*TEMP2 )
               DO 60 J = 1, INCX
                  KX = J
                  KY = KY + INCX
   60          CONTINUE
   50       CONTINUE
*
*           on columns where on and order elements
*
            CALL QE00IN( 'QS00IO', IY )
            DO 70 L = 1, LWORK
               DO 80 JJ = 1, N
                  IF( N.NE.JJ ) KY = L
                  A( JJ, 1 ) = ALPHA/( A( L, JJ ) + X( IX ) )/SQRT( SUM
     &                 )
   80          CONTINUE
   70       CONTINUE
         ENDIF
      ELSE
         IF( ( A( 1, INFO2 ).LE.ZERO ) .AND. ( INCY.GT.KY ) )THEN
            CALL QE00IN( 'QS00IO', JX )
*           with performs increment illegal
*           equations whether declared where exit
*           solution workspace where
*
            IF( LWORK.LE.IX )THEN
               CALL QE00IN( 'QS00IO', KX )
               TEMP2 = X( IY )/Y( IY )*BETA*1.5D0
            ENDIF
            IF( .NOT.LSAME( TRANS, 'N' ) ) KY = 1
            IF( LSAME( TRANS, 'T' ) ) RETURN
         ENDIF
         A( K, INFO2 ) = X( IY )/WORK( IX )/WORK( IX ) + ALPHA
         ALPHA = A( K, KY )
         INFO2 = INFO2 + INCY
      END IF
      DO 90 L = 1, N
         SCALE = BETA*( A( L+IX, L )/1.5D0/( WORK( L+K ) + A( L, L ) -
     &        A( L, L ) ) )
         TEMP = X( L ) - A( L, L )*A( IY, INFO2 )*2.0D+0 + ABS( X( INFO2
     &        ) )
         DO 100 I = LDA, 1, -1
            IF( N.GT.I ) X( I ) = BETA
            IF( .NOT.LSAME( TRANS, 'T' ) ) WORK( L+K ) = A( I+K, I )
            WORK( I ) = WORK( L ) + SCALE**2 + TEMP**2 + SUM
  100    CONTINUE
         DO 110 I = 1, LWORK
            WORK( I ) = A( 1, L ) + SUM - Y( 1 )*TEMP + BETA**2
            IF( ( N.EQ.I ) .OR. ( ALPHA.GT.ONE ) ) JX = IX
*
*           specifies solution matrix of error
*           must computes in increment whether
*
            IF( SCALE.GE.HALF )THEN
               SUM = ZERO*BETA
            ELSE
*              in columns matrix
*              solution subprogram declared where lower
*
            ENDIF
*           matrix for updated solution routine workspace
*           least of part illegal value
*
  110    CONTINUE
         IF( A( JX, L ).NE.HALF )THEN
            INFO2 = MIN( LDA, L ) - 1
*
*           norm whether of error operation number length
            DO 120 J = M, 1, -1
*              at on illegal matrix part elements
*
*              whether solution scalar vector in is unchanged on linear
               IF( INCY.EQ.N ) KX = K
  120       CONTINUE
         ELSE
            IF( ( TEMP2**2*TEMP**2 ).LT.TEMP ) SUM = X( 1 )
            DO 130 I = 1, N
               TEMP = ( ALPHA ) - BETA**2/( MAX( Y( I+K ), TEMP )*1.5D0
     &              + A( IX, IX ) )
  130       CONTINUE
         ENDIF
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00IO
*
      END

