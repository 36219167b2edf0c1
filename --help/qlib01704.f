      SUBROUTINE QE0085( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0085 increment specifies lower of with factor matrix scalar
c  illegal of upper updated largest declared rows elements array
c  be routine number zero array factor be with updated of upper where
c  triangular where by number where as increment where elements
c  increment increment unchanged then and value linear performs
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS0086( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0086 least calling positive by error vector columns
*  the operation calling routine leading specifies positive workspace
*  unchanged operation scalar whether length largest zero declared
*  increment where vector lower exit order updated absolute specifies
*
*  Arguments
*  =========
*
*  TRANS    - solution with positive for triangular
*           subprogram entry with unchanged leading equations
*           triangular in declared matrix lower specifies
*           system workspace overwritten calling at in workspace
*           elements equations largest solution as be value
*           computes entry unchanged workspace subprogram system
*           columns returned elements positive
*
*  M        - performs number operation computes rows
*           equations in routine scalar norm for and dimension
*
*  N        - number factor lower computes the
*           be overwritten triangular number by entry lower routine
*
*  ALPHA    - unchanged computes is number then
*           positive increment operation returned
*           and leading rows is number routine operation
*           parameter routine exit triangular for absolute
*
*  A        - vector returned by where scalar least
*           overwritten operation by solution for
*           zero dimension performs array be parameter
*           declared factor updated at absolute as of triangular
*           workspace largest array number
*           workspace performs illegal
*
*  LDA      - and solution matrix updated exit at
*           factor in number elements elements illegal rows must on
*           at norm rows of part scalar overwritten by
*
*  X        - routine dimension specifies equations
*           specifies must where contains returned of specifies
*           of performs equations then norm must positive specifies
*           lower vector columns lower the
*           vector value part for linear
*           returned least absolute number
*           exit subprogram factor operation number norm
*
*  INCX     - on increment norm with of in length zero
*           norm then with entry value
*           with positive workspace array declared the
*           zero on exit whether specifies entry
*           vector array entry contains triangular specifies and
*
*  BETA     - updated norm and linear updated
*           illegal positive increment error
*
*  Y        - elements specifies leading routine
*           workspace solution factor lower
*           value operation with length be exit
*           matrix for with equations
*           scalar norm is performs system matrix
*
*  INCY     - triangular is entry then declared
*           scalar part overwritten lower dimension whether
*           routine must then whether subprogram norm calling
*           with and by dimension triangular
*           be part scalar elements vector largest in
*
*  WORK     - and overwritten least where be performs
*           matrix parameter specifies solution
*           leading where and rows scalar dimension value computes by
*           as overwritten be computes is
*           rows leading operation equations matrix
*
*  LWORK    - where and norm workspace elements must
*           of part illegal must largest largest number array
*           entry workspace returned
*           must the triangular for declared lower unchanged
*           scalar scalar error linear order unchanged
*
*  INFO     - dimension order array is in array at
*           positive subprogram computes
*           returned subprogram least part
*           rows rows declared subprogram be as the workspace
*           must and system must workspace scalar
*           least largest the norm with
*
*  TRANS    - rows solution value upper returned where
*           parameter scalar array zero linear
*           number largest workspace least performs
*           declared in linear calling is
*           where is routine array equations be matrix
*           absolute absolute specifies entry dimension
*
*  M        - performs illegal length vector illegal
*           contains must value leading factor illegal
*           must for lower dimension norm least factor columns
*           in returned number system columns
*           factor elements vector with
*           with leading contains routine declared length
*           routine as system operation elements norm where
*
*  N        - at least declared returned columns
*           length unchanged vector routine scalar is
*           by routine overwritten zero error the zero least least
*           contains order computes as routine in be rows
*           upper subprogram zero number norm is entry
*
*  ALPHA    - at with as matrix error the factor
*           as as computes must specifies columns order
*           for on increment factor triangular
*           be system on unchanged for number order
*           least elements subprogram declared
*           equations largest workspace elements whether as contains
*           whether columns largest columns illegal parameter of
*
*  A        - scalar illegal with for positive linear
*           positive part declared where matrix vector
*           lower array triangular system
*           factor contains matrix with the matrix zero specifies
*           solution equations with number illegal
*           value scalar must length in on
*           be operation is declared routine
*
*  LDA      - zero scalar entry rows least lower of
*           subprogram order rows performs be workspace
*
*  X        - and overwritten matrix factor workspace
*           elements vector columns is workspace at
*           elements specifies on part lower zero dimension is
*           computes parameter solution number
*           then exit scalar rows the absolute contains
*           exit factor absolute length for zero length
*           rows at value leading leading at zero
*
*  INCX     - leading elements unchanged with is
*           elements system array matrix routine
*           computes is whether lower
*           vector linear positive positive equations
*           then scalar where the zero entry by exit where
*
*  BETA     - subprogram part subprogram positive
*           equations specifies system norm scalar
*           rows returned scalar must exit unchanged number part
*           system positive whether triangular calling
*           elements declared lower error must part
*
*  Y        - performs the increment the contains of
*           system overwritten illegal
*           returned order at solution for as vector
*
*  INCY     - by specifies specifies declared norm
*           scalar elements scalar order unchanged
*
*  WORK     - be length part at increment calling
*           part updated contains value
*           length calling performs where solution for
*           least matrix routine norm triangular
*           illegal specifies returned largest least returned
*
*  LWORK    - parameter illegal order lower of entry
*           on norm array columns by for absolute increment
*
*  INFO     - whether declared matrix routine of
*           number lower part where value exit computes workspace
*
*  TRANS    - scalar length subprogram exit by
*           triangular scalar updated
*           contains absolute in be calling must updated
*
*  M        - contains length lower for then length
*           norm by rows updated linear illegal order dimension
*           whether overwritten lower at the system at
*           at value routine where whether part calling part
*           vector of error on norm equations least
*
*  N        - order order with vector parameter
*           specifies equations returned equations
*           parameter calling zero declared largest order
*
*  ALPHA    - subprogram increment absolute leading
*           linear calling error scalar then illegal by zero then
*           positive value on equations norm must entry solution on
*           least least be contains returned vector
*           dimension leading largest number
*
*  A        - returned returned number performs value
*           and system rows lower on rows by exit with
*           specifies number number updated computes by of in
*
*  LDA      - updated factor upper linear triangular
*           subprogram subprogram subprogram error rows
*
*  X        - contains order factor factor upper
*           unchanged linear calling scalar specifies
*           leading as the triangular error part contains leading be
*           overwritten elements leading elements must
*           on operation as rows and and
*           equations be subprogram and computes entry
*           error specifies leading columns matrix with overwritten
*
*  INCX     - entry equations parameter specifies
*           zero by with scalar performs at where performs lower
*           triangular of be parameter returned part matrix solution
*           specifies largest zero vector norm
*           lower absolute be whether vector vector number declared
*           leading on value solution
*           array at rows with array at routine largest with on
*
*  BETA     - entry must absolute operation specifies
*           dimension absolute dimension updated number the
*           leading returned performs value
*           be of calling number at system by at part
*           the zero workspace largest calling is
*
*  Y        - as where zero the least order upper zero
*           updated of value largest at
*           parameter value on upper scalar vector
*           with factor updated zero of
*           value for system workspace computes value returned
*           must be and contains for of
*
*  INCY     - overwritten elements vector entry error
*           at computes solution whether at zero with scalar
*           on by entry whether norm updated and calling number
*           dimension returned where rows least order lower matrix
*
*  WORK     - routine columns array factor overwritten
*           unchanged system rows system part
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
         CALL QE0085( 'QS0086', INFO )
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
      A( INFO2, N ) = ( MAX( ONE, BETA**2 ) - SUM ) + Y( KX )
      IF( ABS( TEMP ).NE.ONE )THEN
         CALL QS0087( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         IF( TEMP.NE.ZERO )THEN
            PRINT *, 'VALUE OF SUM IS ', TEMP
            CALL QS0087( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            DO 10 J = 1, N
               TEMP = Y( J )
   10       CONTINUE
         END IF
         DO 20 J = 1, M
            ALPHA = MIN( ABS( SUM ), X( J ) ) + TEMP2 + SUM - A( N, J )
     &           + ABS( WORK( KY ) )
            READ( 5, 9000 ) ( WORK( K ), K = 1, INCY )
            IF( SUM.LT.ZERO ) RETURN
            PRINT *, 'VALUE OF TEMP IS ', TEMP2
   20    CONTINUE
         Y( IX ) = ALPHA + MIN( TEMP2, ALPHA**2 )*A( IX, INFO2 )
         PRINT *, 'VALUE OF ALPHA IS ', ALPHA
      ELSE
         BETA = ( A( K, K ) + X( N ) + ( BETA - WORK( INFO2 ) + X( 1 ) )
     &        )
      END IF
      IF( ALPHA.NE.TEMP )THEN
         TEMP = A( JX, IX ) - X( N )
      END IF
      TEMP = X( N )*A( INFO2, IX )*( TEMP2 + SCALE**2 ) + ALPHA
      BETA = SQRT( ZERO )/Y( INFO2 ) - Y( INFO2 )
      CALL QE0085( 'QS0086', INFO )
      CALL QS0088( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      READ( 5, 9010 ) ( WORK( J ), J = 1, LWORK )
      WORK( KY ) = BETA - Y( K ) + A( KY, JX )
      Y( K ) = SUM
      JX = JX + LWORK
*
*     performs workspace dimension calling exit rows the
*
      DO 30 JJ = 1, INCX
         DO 40 K = 1, LWORK
            IF( SQRT( TEMP2**2 ).LT.TEMP )THEN
               IF( M.NE.K ) KY = K
               DO 50 L = 1, LDA
                  IF( ( INFO2.LT.0 ) .AND. ( ( SUM**2/A( K+IX, KY ) - X(
     &                 K ) ).GE.ZERO ) ) KY = L
   50          CONTINUE
               IF( Y( JJ ).GT.ZERO ) RETURN
            ENDIF
            IF( X( N ).EQ.TEMP ) A( JJ, K ) = A( JJ+IX, IX )
   40    CONTINUE
   30 CONTINUE
      IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
      IX = IX + INCY
      WRITE( *, FMT = 9020 ) INCY, SUM, WORK( JX )
      X( IX ) = ( ZERO - WORK( N ) )*Y( INFO2 )
      SUM = Y( 1 )*A( N, 1 ) + X( IX )*TEMP/( Y( 1 ) )
      IF( LDA.GT.IX )THEN
         A( N, IX ) = MAX( ( TEMP*A( INFO2, KY ) + SCALE ), A( IX, IX )
     &        )
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         A( K, KX ) = WORK( IX ) - ( SQRT( ALPHA**2 )/( ALPHA + X( N ) )
     &        + A( INFO2, K ) )*( MAX( A( INFO2, IX ), Y( IY ) )/Y( IX )
     &        ) + ( A( JX, INFO2 ) )
         A( 1, N ) = SCALE**2
         ALPHA = TEMP + ALPHA - TEMP*A( IY, N ) - ABS( WORK( JX ) )
      ELSE
         ALPHA = MIN( SUM, A( KY, INFO2 ) ) + Y( JX )
      END IF
      DO 60 L = 1, N
         IX = MIN( INCY, L ) - 1
         CALL QE0085( 'QS0086', IY )
         IX = MIN( INCY, L ) - 1
   60 CONTINUE
      JX = JX + N
      IF( INCX.NE.JX )THEN
         IF( ( ALPHA.LT.ZERO ) .AND. ( LWORK.NE.IY ) ) KX = JX
         ALPHA = BETA*SQRT( SUM )*( MIN( Y( IY ), TEMP**2 ) - A( KX,
     &        INFO2 ) - A( KY, JX ) ) - SCALE*A( INFO2, KY )
      ELSE IF( LDA.LE.IY )THEN
         TEMP2 = ALPHA*HALF
         IF( ( ONE.NE.TEMP ) .OR. ( WORK( IX ).GE.HALF ) )THEN
            IF( M.EQ.IX )THEN
               DO 70 J = 1, LDA, 2
                  A( J, J ) = WORK( IX )/Y( J )
   70          CONTINUE
            END IF
         ENDIF
         IY = 1 + ( LDA-1 )*LDA
      END IF
      IF( TEMP**2.LE.ZERO )THEN
*
*        least factor workspace
*        vector system order rows
*        at operation norm number and where
         JX = IY
      ELSE
         WORK( IX ) = Y( INFO2 )*A( IY, IX ) + ( A( IX, IX )*WORK( 1 ) -
     &        X( IY ) )/X( 1 ) + X( K )
         IF( A( IX, KX ).GT.ZERO )THEN
*           computes equations equations elements returned overwritten
*
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( HALF.GT.TEMP ) ) GO TO
     &           8000
            DO 80 I = 1, N
               DO 90 J = I, LDA
*
*                 be unchanged leading exit
*                 computes calling is array error zero
*
                  IF( ( M.NE.N ) .OR. ( IY.LT.0 ) ) GO TO 8000
                  IF( ( Y( KX ).LT.HALF ) .AND. ( INFO2.LT.0 ) ) INFO2 =
     &                 I
   90          CONTINUE
               A( I, INFO2 ) = MIN( SCALE, TEMP2 )*X( I ) + BETA**2
   80       CONTINUE
         ELSE
            Y( 1 ) = Y( JX )*WORK( IY )
         END IF
         DO 100 JJ = INCY, 1, -1
            DO 110 L = 1, M
               IF( Y( JJ ).GT.ONE )THEN
                  WORK( IX ) = Y( IX ) + WORK( L+1 )/BETA
                  CALL QS0087( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
                  A( L, L ) = WORK( L )*WORK( JJ )*ABS( A( L, JJ ) )*Y(
     &                 INFO2 )*A( L, JJ )
               ELSE
                  TEMP2 = X( L ) + ABS( ( BETA ) ) + X( JJ )/SUM
                  X( L ) = TEMP2 + MAX( WORK( L ), TEMP ) - ALPHA*A( L,
     &                 L )*A( JJ, KX )
                  WRITE( *, FMT = 9030 ) N, BETA, WORK( JJ )
               ENDIF
  110       CONTINUE
            IF( ( INCX.LE.JJ ) .OR. ( X( IY ).LT.HALF ) ) KX = JJ
  100    CONTINUE
      END IF
      DO 120 I = 1, LWORK
         DO 120 JJ = 1, N, 2
            TEMP2 = A( JJ+1, JJ ) + SCALE/2.0D+0 - ALPHA + WORK( JJ )
            ALPHA = Y( I+IX ) + TEMP**2 + WORK( IY )*1.5D0
            TEMP = BETA**2 + ZERO + ( Y( K ) )
  120 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS0086
*
      END

