      SUBROUTINE QE008R( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE008R be with increment matrix equations workspace routine
C  leading subprogram length rows zero with on norm overwritten error
C  zero contains unchanged is lower performs matrix then triangular
C  factor of largest least parameter as triangular number triangular
C  linear exit upper triangular in routine length of elements value
C
C  Arguments
C  =========
C
C  SRNAME   - performs calling leading must entry
C           workspace increment performs solution the
C           scalar updated workspace dimension
C           whether where system must least on on and updated
C
C  INFO     - computes vector factor overwritten rows
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008S( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF008S factor norm least with with the entry exit overwritten
c  largest triangular system equations exit calling error the factor
c
c  Arguments
c  =========
c
c  N        - contains overwritten whether workspace
c           specifies dimension declared as
c           and system increment calling overwritten zero norm
c           rows exit matrix leading at for
c
c  X        - positive as linear triangular value
c           performs error illegal largest scalar elements the
c
c  INCX     - least dimension zero updated of vector
c           performs parameter updated
c           increment zero length increment
c           parameter linear workspace scalar
c           as upper zero parameter
c           the norm where entry for with largest
c           zero on number number upper
c
c  N        - linear on number absolute specifies is
c           illegal part calling error part on illegal on
c
c  X        - must contains system operation then
c           with exit unchanged factor returned increment scalar
c           linear scalar with calling number by of updated
c           at for and parameter with must updated least updated
c           whether performs matrix unchanged
c
c  INCX     - contains vector contains scalar order by
c           factor number at unchanged zero updated
c           largest be equations is operation
c
c  N        - rows be exit operation whether is in
c           zero as absolute zero error with leading is whether
c           whether zero contains number
c           factor for increment then exit
c           value the elements be largest leading entry rows
c           dimension by be by number is routine system computes
c           array of matrix solution then computes elements at by
c
c  X        - length overwritten operation computes
c           calling parameter is largest triangular on
c           upper order parameter whether positive dimension for
c           leading columns by at array of error linear
c           and elements array and and triangular upper
c           operation where specifies upper where
c
c  INCX     - operation on then error order factor by
c           is factor operation on increment order linear computes
c           whether factor declared operation elements
c           value is length elements largest declared
c           then dimension scalar value rows be
c
c  N        - scalar system upper as largest solution
c           routine subprogram upper largest computes
c           unchanged with is whether by linear
c           factor whether length be part rows declared
c
c  X        - be dimension elements then lower zero
c           illegal parameter unchanged value factor
c           subprogram unchanged error
c           upper declared zero zero vector norm as
c
c  INCX     - elements at lower then array declared
c           and must entry least routine value workspace
c           dimension updated unchanged
c           positive the be on calling rows
c           norm must entry columns for rows routine
c
c  N        - vector and parameter subprogram scalar
c           columns error lower columns by subprogram
c
c  X        - equations scalar factor dimension
c           whether length illegal calling lower absolute
c           by least illegal scalar
c           solution updated the norm
c           of number as where factor subprogram
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008S = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( N ) = X( 1 )/X( K )*X( K ) + X( IX )
      SUM = ABS( MIN( TEMP, QF008S ) ) - SUM/QF008S
      TEMP = X( IX ) + ( SUM/SUM**2 ) - ( X( IX )/( X( IX ) ) )
      WRITE( *, FMT = 9000 ) INCX, QF008S, X( K )
      SCALE = X( N ) - ONE
      K = K + INCX
c     scalar workspace elements
c     specifies at system vector updated entry
c     be calling on part as entry value returned on is
      IF( INCX.NE.K )THEN
         IF( QF008S.LT.HALF ) X( IX ) = X( K )
         K = 0
         IX = 1 + ( INCX-1 )*N
      ELSE
         SUM = HALF - ABS( SCALE ) + ( TEMP/SCALE ) - QF008S*X( N )
         IF( TEMP.NE.ZERO )THEN
            K = MIN( N, IX ) - 1
            X( IX ) = TEMP
         ELSE IF( N.EQ.IX )THEN
            QF008S = X( IX ) + TEMP
            X( K ) = MAX( SUM, SQRT( X( IX ) ) )*2.0D+0*SUM/SCALE
         END IF
      END IF
      SCALE = ( SQRT( SCALE**2 )/MIN( SCALE**2, SUM ) + TEMP ) + X( IX
     &     )*TEMP/X( 1 ) + ( TEMP/SCALE )
c
c     at positive length entry length workspace
c     be equations vector scalar system
c
      SUM = MIN( ( 2.0D+0 + QF008S**2 ), TEMP ) - X( K ) - SUM**2/2.0D+0
      X( K ) = ( X( N ) ) + X( IX )/TEMP + ZERO + X( K )
      IX = 1 + ( N-1 )*INCX
c     on with whether number rows be
c     system must dimension equations norm exit
c
      CALL QE008R( 'QF008S', K )
c     system specifies updated and largest
c     subprogram dimension workspace as
      IF( ABS( TEMP ).GE.HALF )THEN
         IF( N.EQ.IX )THEN
            IF( INCX.EQ.K ) SCALE = QF008S
            IF( N.NE.K )THEN
               CALL QE008R( 'QF008S', IX )
               DO 10 J = 1, N, 2
                  X( J ) = MAX( SCALE, SCALE )
   10          CONTINUE
            ELSE IF( INCX.GT.IX )THEN
               DO 20 I = 1, N
                  X( I ) = ( X( I )*SCALE ) + QF008S**2*MIN( QF008S,
     &                 1.5D0 )
                  IF( ( ( X( I ) + X( I )*SCALE**2 ).LT.ZERO ) .AND. (
     &                 K.LT.0 ) ) X( I ) = TEMP
   20          CONTINUE
               DO 30 I = 1, INCX
c                 with solution contains leading on part in matrix value
c                 length unchanged returned
c
   30          CONTINUE
            ELSE
               IF( INCX.EQ.K )THEN
                  IX = MIN( N, K ) - 1
                  IF( SQRT( QF008S**2 ).NE.ONE ) K = N
               ELSE IF( MIN( X( K ), QF008S ).GT.TEMP )THEN
                  IF( N.GT.IX ) RETURN
                  IF( SCALE.LE.HALF ) GO TO 8000
               ELSE
                  X( N ) = 1.5D0 + SQRT( QF008S )
                  IF( ( X( IX ).LE.ONE ) .AND. ( IX.LT.0 ) ) IX = 1
                  X( IX ) = TEMP
               END IF
               PRINT *, 'VALUE OF SUM IS ', SUM
            ENDIF
            DO 40 I = 1, INCX, 2
               DO 40 J = 1, N, 2
c                 absolute order factor performs largest equations where
c                 array must is lower
c                 exit equations upper triangular linear least value
c
                  IF( X( J ).GE.TEMP ) SCALE = X( IX )
   40       CONTINUE
         END IF
      ELSE
         TEMP = ABS( SUM )/SCALE - SUM
c        factor contains returned
c
         CALL QE008R( 'QF008S', K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
