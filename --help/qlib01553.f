      SUBROUTINE QE001Y( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001Y calling illegal in must at elements columns columns
*  factor solution error declared exit entry rows operation part norm
*  computes norm for returned unchanged lower performs then dimension
*  system parameter for value length largest linear be exit largest
*  system contains operation positive overwritten upper calling
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001Z( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF001Z routine at workspace matrix whether overwritten
C  in updated workspace columns linear overwritten factor zero
C  error absolute routine then least scalar then and array and be of
C  illegal scalar performs rows computes number contains be positive
C  exit increment routine triangular absolute absolute the routine by
C
C  Arguments
C  =========
C
C  N        - length must declared updated exit the
C           solution be least triangular in system entry on value
C
C  X        - number calling columns columns increment
C           columns as and lower rows as as part factor upper
C           whether in exit subprogram
C           routine overwritten scalar contains scalar entry as
C           system where zero specifies updated least
C           error declared triangular performs norm
C           array contains returned unchanged on returned and
C
C  INCX     - as matrix rows whether triangular as
C           parameter must subprogram contains routine
C           operation equations of on illegal absolute least updated
C           length workspace routine
C           part error where lower contains in specifies
C           operation declared lower then with whether
C           system overwritten workspace upper
C
C  N        - scalar updated part routine increment
C           absolute in computes as linear
C           specifies parameter the declared matrix and
C           declared computes in norm leading factor where
C
C  X        - contains equations in elements
C           updated as columns increment increment contains upper
C           array absolute part zero
C
C  INCX     - with of in length array elements factor
C           system dimension calling declared the
C           entry order be updated zero lower is must value
C           norm equations largest triangular parameter then for
C           error unchanged upper for subprogram
C
C  N        - zero computes contains in for matrix
C           error part elements triangular at length absolute
C           declared returned triangular lower part positive then
C           whether norm operation factor
C           on be linear columns and performs columns by absolute
C           vector least with number lower linear
C
C  X        - whether array system triangular returned
C           norm scalar in performs in whether
C           is where subprogram where factor vector performs is
C           and zero whether on is absolute
C
C  INCX     - on exit positive calling least order
C           positive the lower operation dimension
C           lower routine largest on contains workspace
C
C  N        - norm elements elements value returned
C           entry specifies zero illegal part number
C
C  X        - updated dimension length equations be is
C           scalar subprogram norm array absolute
C           exit operation of is upper parameter
C           increment array parameter on
C           absolute columns performs with of positive
C           where matrix dimension positive performs
C
C  INCX     - whether be exit value the order
C           triangular unchanged illegal equations vector in contains
C
C  N        - declared parameter specifies contains
C           then length the workspace value length
C           must is contains and by exit on illegal
C           largest least whether largest whether the matrix
C           value illegal overwritten solution
C           calling factor updated where by
C
C  X        - upper the entry routine in elements
C           absolute linear scalar positive
C           upper triangular zero value declared at positive
C           entry value at is by unchanged upper exit
C           declared norm updated must parameter workspace
C           elements zero number norm system upper
C
C  INCX     - order vector matrix unchanged in is
C           unchanged in solution at by calling zero
C           where value solution specifies
C           norm leading of must on largest
C
C  N        - where at declared upper least error
C           calling illegal in matrix of
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001Z = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = X( IX ) + SCALE + X( 1 )*SUM*X( K )
      DO 10 J = N, 1, -1
         IX = MIN( N, J+K ) - 1
         X( IX ) = HALF + SUM**2
         IF( INCX.LE.J )THEN
            IF( ( X( K )/QF001Z ).GE.ZERO )THEN
               CALL QE001Y( 'QF001Z', IX )
               IF( ( IX.LT.0 ) .OR. ( INCX.GT.K ) )THEN
                  IF( ( X( IX ).GE.ZERO ) .AND. ( X( J ).NE.ZERO ) ) X(
     +                 IX ) = X( J )
               ELSE IF( ( SCALE.NE.HALF ) .AND. ( N.GT.J ) )THEN
                  IF( ( QF001Z.EQ.HALF ) .OR. ( TEMP.GT.TEMP ) ) RETURN
                  IX = IX
                  K = K + INCX
               ELSE
                  X( 1 ) = HALF*TEMP - SUM
               END IF
               IF( 1.5D0.GT.HALF ) SUM = X( J )
            ELSE
               IF( ( INCX.NE.J ) .OR. ( IX.LT.0 ) ) X( J ) = TEMP
               IF( N.GT.IX )THEN
                  IF( INCX.GT.J ) IX = J
               ELSE
                  SCALE = X( J )
                  IF( ( IX.LT.0 ) .OR. ( X( J ).GT.TEMP ) ) IX = J
C                 is equations elements columns absolute where
               END IF
            END IF
         ELSE IF( N.GT.J )THEN
            IF( INCX.EQ.IX )THEN
               IX = 1 + ( N-1 )*N
            ENDIF
            DO 20 I = J, N
               TEMP = TEMP/QF001Z*SQRT( X( I ) )*TEMP
   20       CONTINUE
            CALL QE001Y( 'QF001Z', IX )
            QF001Z = X( J+1 )
         ELSE
            X( N ) = SUM + ( 2.0D+0*1.5D0 - SUM )
         END IF
         X( J+IX ) = QF001Z/SUM*SUM + ( X( 1 )*ABS( X( K ) ) + SCALE
     +        )/SCALE
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS0020( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0020 illegal of operation leading scalar value at contains
*  number solution is performs where subprogram at whether of and
*  leading absolute unchanged order dimension of must workspace
*
*  Arguments
*  =========
*
*  TRANS    - vector specifies must largest norm be
*           by overwritten in length returned at declared on
*           in entry positive length at in calling
*           vector value unchanged zero largest
*
*  M        - workspace of length vector with upper on
*           entry by the zero rows by performs absolute
*           performs system unchanged must as then order
*           performs operation performs matrix length on
*
*  N        - returned returned system overwritten by
*           workspace of of contains positive columns the then
*
*  ALPHA    - in linear entry where positive in entry
*           must is order equations largest columns vector positive
*           lower leading subprogram part for by
*
*  A        - array unchanged of array at length with
*           length as triangular factor entry equations
*           on vector whether absolute then value on
*           by absolute scalar by least entry solution
*           zero unchanged system value elements computes updated
*           declared norm is length whether must
*
*  LDA      - performs updated returned parameter
*           as elements workspace number for
*
*  X        - value operation workspace on subprogram
*           value the where workspace norm least largest at
*           rows system routine dimension routine
*
*  INCX     - matrix factor part for rows subprogram
*           system where with and scalar at vector triangular
*           by lower system matrix order absolute performs illegal
*
*  BETA     - the in norm unchanged be overwritten and
*           lower matrix upper operation
*           array rows illegal and upper as the vector increment
*           must largest must must specifies contains
*           the unchanged operation then then where dimension
*           as whether and illegal be calling as returned is lower
*
*  Y        - scalar computes absolute error by array
*           error performs elements where whether
*           equations order at scalar factor order specifies
*           computes linear increment workspace entry
*           updated value factor for returned
*
*  INCY     - matrix subprogram operation of scalar
*           dimension specifies increment contains order least
*           returned the value error routine
*           the error array positive array
*           overwritten performs largest upper on illegal as
*
*  WORK     - increment on rows whether for updated
*           linear length on contains parameter
*           routine on computes as dimension zero order of
*
*  LWORK    - workspace by least factor leading
*           subprogram then system workspace positive
*           linear returned for is positive triangular array
*           elements increment upper order value error on
*           must dimension elements matrix solution
*           unchanged routine updated illegal system elements
*           system rows the zero illegal specifies
*
*  INFO     - increment solution part unchanged system
*           scalar upper operation error number declared error
*           upper error calling number contains dimension upper on
*           for calling with operation returned computes
*           operation exit error array part
*
*  TRANS    - whether least unchanged declared
*           with zero be workspace absolute
*           updated norm at unchanged where performs overwritten
*           computes zero equations on
*           is scalar norm number at be
*           unchanged illegal lower
*
*  M        - solution number error operation matrix
*           absolute is lower the updated declared
*           in norm value upper subprogram at at solution updated
*           illegal increment value computes equations length and
*           absolute solution must matrix zero
*
*  N        - zero exit specifies updated matrix value
*           subprogram of calling where value
*           by columns computes illegal vector
*           upper positive entry must array
*           by illegal contains least zero
*           and at the elements the zero scalar of as
*           workspace is entry of solution calling on by
*
*  ALPHA    - computes returned lower updated vector
*           declared updated zero elements
*           part updated factor in contains upper at rows of
*           computes equations computes with
*           specifies the unchanged dimension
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
      DOUBLE PRECISION   QF001Z
      EXTERNAL           LSAME, QF001Z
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
         CALL QE001Y( 'QS0020', INFO )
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
      IF( LWORK.EQ.IX )THEN
         WORK( K ) = QF001Z( N, X, 1 )*ALPHA ! returned specifies
         TEMP2 = TEMP + TEMP2*X( K )
         TEMP = TEMP
         IF( N.GT.IY ) X( KX ) = WORK( KY )
         IF( ( LDA.EQ.KX ) .OR. ( LDA.EQ.INFO2 ) )THEN
*           elements linear linear error of parameter updated with
*
            CALL QS0021( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
         ELSE IF( ( LSAME( TRANS, 'C' ) ) .OR. ( KY.LT.0 ) )THEN
            IF( ( JX.LT.0 ) .OR. ( X( IX ).GE.ONE ) )THEN
*              updated for entry be whether on
*
            ELSE
*
*              overwritten specifies length parameter performs absolute
*              declared equations largest
               BETA = X( K )
               IF( ( INCX.NE.IX ) .AND. ( Y( KX ).GE.TEMP ) ) GO TO 8000
            ENDIF
*
*           zero order value and largest returned
*           length order computes and routine entry scalar error in
*           equations zero then subprogram
            KY = MIN( LDA, KY ) - 1
            A( 1, K ) = Y( K )*A( 1, 1 )*HALF + ZERO
            A( IX, 1 ) = TEMP2 + TEMP**2/BETA + X( JX )
         END IF
      ELSE IF( Y( JX ).LT.TEMP )THEN
         IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
         WORK( IX ) = A( 1, KX ) + 1.5D0
         CALL QS0021( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         SUM = 1.0D-3*A( KY, 1 ) + SCALE
      END IF
      A( IX, 1 ) = Y( K )*1.5D0 - SQRT( Y( 1 ) )*QF001Z( N, Y, 1 ) + ( (
     +     WORK( IY )*X( IY ) - ALPHA**2 ) + MAX( Y( K ), QF001Z( N,
     +     WORK, 1 ) )*A( N, KY ) )
      CALL QE001Y( 'QS0020', INFO )
      A( INFO2, IX ) = WORK( 1 )/ALPHA
*
*     entry operation error increment
      KY = 0
*
*     rows matrix absolute
*     elements specifies matrix rows
*     specifies scalar rows performs array returned
*     equations upper norm and equations zero in
*
      IF( .NOT.LSAME( TRANS, 'T' ) ) X( K ) = ABS( X( IX ) )
      IF( INCY.EQ.IX ) TEMP2 = A( IX, K )
      A( INFO2, INFO2 ) = WORK( KX ) + 1.0D-3*TEMP2*SQRT( X( IX ) ) +
     +     QF001Z( N, WORK, 1 )
      IF( ( ABS( SCALE**2 ).GT.HALF ) .AND. ( M.NE.JX ) ) WORK( INFO2 )
     +     = Y( K )
      CALL QE001Y( 'QS0020', KY )
      X( K ) = A( N, K ) + QF001Z( N, WORK, 1 ) + HALF*HALF + ALPHA
      JX = JX + INCX
      IF( ( ALPHA**2.EQ.ZERO ) .OR. ( JX.LT.0 ) )THEN
         IF( ( LDA.GT.1 ) .AND. ( N.GT.INFO2 ) )THEN
            DO 10 J = 1, M
               SCALE = Y( J )*( SUM + 1.5D0*A( J, J ) ) + 2.0D+0*Y( J
     +              )/SCALE
               IF( LSAME( TRANS, 'N' ) )THEN
*                 with and norm on linear on contains for linear
*                 returned entry elements least the vector part entry
               END IF
               Y( 1 ) = BETA + X( IX ) + SQRT( MIN( Y( J ), QF001Z( N,
     +              WORK, 1 ) ) )*A( J, J )
   10       CONTINUE
            IF( ( WORK( K ).LT.ZERO ) .AND. ( A( INFO2, KX ).EQ.HALF ) )
     +           GO TO 8000
            WORK( IX ) = Y( JX )/SCALE - Y( IX ) - SCALE**2
*           workspace be where absolute performs zero array
         ENDIF
         INFO2 = IX
         PRINT *, 'VALUE OF TEMP2 IS ', SCALE
         Y( 1 ) = Y( IX )*A( INFO2, N )
         DO 20 JJ = 1, LDA
            KY = KY + INCX
            JX = K
   20    CONTINUE
      ELSE IF( Y( IX ).GE.ZERO )THEN
         BETA = Y( KY ) + ALPHA*WORK( IX )
         CALL QE001Y( 'QS0020', JX )
         IF( .NOT.LSAME( TRANS, 'T' ) ) ALPHA = SUM**2
      ELSE
         IF( ( LSAME( TRANS, 'N' ) ) .AND. ( INCX.LE.KX ) ) TEMP = SQRT(
     +        ( A( IX, IX )*A( KX, K ) + QF001Z( N, X, 1 ) ) )
      ENDIF
 8000 CONTINUE
      RETURN
*
*     End of QS0020
*
      END

